<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Form1</name>
        <message>
            <source>%1分钟</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>型号</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>编号</source>
            <translation>Catalogue ID</translation>
        </message>
        <message>
            <source>网页</source>
            <translation>Web page</translation>
        </message>
        <message>
            <source>电容量C</source>
            <comment>long form</comment>
            <translation>Capacitance C</translation>
        </message>
        <message>
            <source>工作电压V</source>
            <comment>long form</comment>
            <translation>Working voltage V</translation>
        </message>
        <message>
            <source>纹波电流Io</source>
            <comment>long form</comment>
            <translation>Rated ripple current Io</translation>
        </message>
        <message>
            <source>实际纹波电流</source>
            <comment>long form</comment>
            <translation>Actual ripple current</translation>
        </message>
        <message>
            <source>电容最高温度</source>
            <comment>long form</comment>
            <translation>Rated (maximum) temperature</translation>
        </message>
        <message>
            <source>环境温度</source>
            <comment>long form</comment>
            <translation>Ambient temperature</translation>
        </message>
        <message>
            <source>基本寿命</source>
            <comment>long form</comment>
            <translation>Base life Lo at the rated temperature</translation>
        </message>
        <message>
            <source>尺寸</source>
            <comment>long form</comment>
            <translation>Dimensions</translation>
        </message>
        <message>
            <source>出品公司</source>
            <comment>long form</comment>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>总电容量C</source>
            <comment>long form</comment>
            <translation>Total capacitance C</translation>
        </message>
        <message>
            <source>最低放电电压I</source>
            <comment>long form</comment>
            <translation>Lowest discharge voltage V</translation>
        </message>
        <message>
            <source>持续放电电流I</source>
            <comment>long form</comment>
            <translation>Continuous discharge current I</translation>
        </message>
        <message>
            <source>持续放电时间t</source>
            <comment>long form</comment>
            <translation>Continuous discharge time t</translation>
        </message>
        <message>
            <source>使用寿命预估</source>
            <comment>long form</comment>
            <translation>Estimated service life</translation>
        </message>
        <message>
            <source>小时</source>
            <comment>long form</comment>
            <translation>hours</translation>
        </message>
        <message>
            <source>年</source>
            <comment>long form</comment>
            <translation>years</translation>
        </message>
        <message>
            <source>模组</source>
            <comment>long form</comment>
            <translation>Module: cells in series and parallel</translation>
        </message>
        <message>
            <source>查询电容规格</source>
            <comment>long form</comment>
            <translation>Look up matching parts in the capacitor catalogue</translation>
        </message>
        <message>
            <source>电容应用情况</source>
            <translation>Application</translation>
        </message>
        <message>
            <source>单体</source>
            <translation>Cell</translation>
        </message>
        <message>
            <source>模组</source>
            <translation>Pack</translation>
        </message>
        <message>
            <source>设定电容单位</source>
            <translation>Capacitance unit</translation>
        </message>
        <message>
            <source>总电容量C</source>
            <translation>Total C</translation>
        </message>
        <message>
            <source>工作电压V</source>
            <translation>Rated V</translation>
        </message>
        <message>
            <source>单体参数</source>
            <translation>Cell data</translation>
        </message>
        <message>
            <source>电容量C</source>
            <translation>Cap. C</translation>
        </message>
        <message>
            <source>纹波电流Io</source>
            <translation>Ripple Io</translation>
        </message>
        <message>
            <source>实际纹波电流</source>
            <translation>Act. ripple</translation>
        </message>
        <message>
            <source>电容最高温度</source>
            <translation>Max temp</translation>
        </message>
        <message>
            <source>环境温度</source>
            <translation>Amb. T</translation>
        </message>
        <message>
            <source>基本寿命</source>
            <translation>Life Lo</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>Dim</translation>
        </message>
        <message>
            <source>出品公司</source>
            <translation>Maker</translation>
        </message>
        <message>
            <source>模组组合参数</source>
            <translation>Module composition</translation>
        </message>
        <message>
            <source>串联数量</source>
            <translation>In series</translation>
        </message>
        <message>
            <source>并联数量</source>
            <translation>In parallel</translation>
        </message>
        <message>
            <source>超级电容充/放电时间计算</source>
            <translation>Supercapacitor charge/discharge time</translation>
        </message>
        <message>
            <source>充电电流I</source>
            <translation>Charge I</translation>
        </message>
        <message>
            <source>充电时间t</source>
            <translation>Charge t</translation>
        </message>
        <message>
            <source>最低放电电压I</source>
            <translation>Lowest V</translation>
        </message>
        <message>
            <source>持续放电电流I</source>
            <translation>Discharge I</translation>
        </message>
        <message>
            <source>持续放电时间t</source>
            <translation>Discharge t</translation>
        </message>
        <message>
            <source>使用寿命预估</source>
            <translation>Est. life</translation>
        </message>
        <message>
            <source>小时</source>
            <translation>h</translation>
        </message>
        <message>
            <source>年</source>
            <translation>yr</translation>
        </message>
        <message>
            <source>查询电容规格</source>
            <translation>Find parts</translation>
        </message>
        <message>
            <source>计算</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <source>没有合适的电容数据，请尝试使用其它规格！</source>
            <translation>No suitable capacitor found. Please try other values.</translation>
        </message>
    </context>
    <context>
        <name>FormHoldup</name>
        <message>
            <source>备电分析</source>
            <translation>Hold-up Analysis</translation>
        </message>
        <message>
            <source>端电压：恒功率（寿命初期、末期）与恒流放电</source>
            <translation>Terminal voltage: constant power (BOL, EOL) and constant current</translation>
        </message>
        <message>
            <source>时间 (s)</source>
            <translation>Time (s)</translation>
        </message>
        <message>
            <source>端电压 (V)</source>
            <translation>Terminal voltage (V)</translation>
        </message>
        <message>
            <source>寿命初期</source>
            <translation>Begin of life</translation>
        </message>
        <message>
            <source>寿命末期</source>
            <translation>End of life</translation>
        </message>
        <message>
            <source>恒流放电</source>
            <translation>Constant current</translation>
        </message>
        <message>
            <source>截止电压</source>
            <translation>Cut-off</translation>
        </message>
        <message>
            <source>结束点</source>
            <translation>End points</translation>
        </message>
        <message>
            <source>负载功率</source>
            <translation>Load power</translation>
        </message>
        <message>
            <source>变换器效率</source>
            <translation>Converter eff.</translation>
        </message>
        <message>
            <source>起始电压（内部）</source>
            <translation>Start (internal)</translation>
        </message>
        <message>
            <source>截止电压（端电压）</source>
            <translation>Cut-off (terminal)</translation>
        </message>
        <message>
            <source>所需备电时间</source>
            <translation>Required time</translation>
        </message>
        <message>
            <source>寿命末期容量损失</source>
            <translation>EOL cap. loss</translation>
        </message>
        <message>
            <source>寿命末期 ESR 倍数</source>
            <translation>EOL ESR factor</translation>
        </message>
        <message>
            <source>倍</source>
            <translation>×</translation>
        </message>
        <message>
            <source>单体热阻</source>
            <translation>Thermal res.</translation>
        </message>
        <message>
            <source>降压寿命系数</source>
            <translation>Voltage life factor</translation>
        </message>
        <message>
            <source>每 0.1 V</source>
            <translation>/0.1 V</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>Inputs</translation>
        </message>
        <message>
            <source>不要求</source>
            <translation>none</translation>
        </message>
        <message>
            <source>不计自发热</source>
            <translation>none</translation>
        </message>
        <message>
            <source>恢复为主窗口的值，并随主窗口变化</source>
            <translation>Return to the main window's value and follow it</translation>
        </message>
        <message>
            <source>无上限（ESR 为 0）</source>
            <translation>unlimited (ESR 0)</translation>
        </message>
        <message>
            <source>未给出所需备电时间</source>
            <translation>no required time</translation>
        </message>
        <message>
            <source>未给出热阻</source>
            <translation>no thermal resistance</translation>
        </message>
        <message>
            <source>寿命末期带不动负载，无法按电容量折算</source>
            <translation>EOL bank cannot carry the load</translation>
        </message>
        <message>
            <source>%1 串也不够</source>
            <translation>over %1</translation>
        </message>
        <message>
            <source>%1 串</source>
            <translation>%1 string(s)</translation>
        </message>
        <message>
            <source>（单体电压高于额定电压，未计电压系数）</source>
            <translation> (over rated voltage, no factor)</translation>
        </message>
        <message>
            <source>串联数 S</source>
            <translation>Series S</translation>
        </message>
        <message>
            <source>并联数 N</source>
            <translation>Parallel N</translation>
        </message>
        <message>
            <source>电容量 C</source>
            <translation>Capacitance C</translation>
        </message>
        <message>
            <source>内阻 R</source>
            <translation>Resistance R</translation>
        </message>
        <message>
            <source>电容组输出功率</source>
            <translation>Output power</translation>
        </message>
        <message>
            <source>储能</source>
            <translation>Stored energy</translation>
        </message>
        <message>
            <source>可用能量</source>
            <translation>Usable energy</translation>
        </message>
        <message>
            <source>起始时最大输出功率</source>
            <translation>Max. start power</translation>
        </message>
        <message>
            <source>寿命初期备电时间</source>
            <translation>Hold-up, BOL</translation>
        </message>
        <message>
            <source>结束原因</source>
            <translation>Ended by</translation>
        </message>
        <message>
            <source>寿命末期备电时间</source>
            <translation>Hold-up, EOL</translation>
        </message>
        <message>
            <source>理想值（只计能量）</source>
            <translation>Ideal (energy)</translation>
        </message>
        <message>
            <source>寿命初期所需电容量</source>
            <translation>C needed, BOL</translation>
        </message>
        <message>
            <source>所需并联串数</source>
            <translation>Strings needed</translation>
        </message>
        <message>
            <source>单体温升</source>
            <translation>Cell temp. rise</translation>
        </message>
        <message>
            <source>计入温升的寿命</source>
            <translation>Heated life</translation>
        </message>
        <message>
            <source>电容组</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>能量</source>
            <translation>Energy</translation>
        </message>
        <message>
            <source>需求</source>
            <translation>Requirement</translation>
        </message>
        <message>
            <source>备电时间</source>
            <translation>Hold-up time</translation>
        </message>
        <message>
            <source>自发热与寿命</source>
            <translation>Self-heating and life</translation>
        </message>
        <message>
            <source>主窗口未选电容单位，无法组成电容组</source>
            <translation>No capacitance unit chosen in the main window: no bank</translation>
        </message>
        <message>
            <source>串联数为 0，无法组成电容组</source>
            <translation>Series count is 0: no bank</translation>
        </message>
        <message>
            <source>并联数为 0，无法组成电容组</source>
            <translation>Parallel count is 0: no bank</translation>
        </message>
        <message>
            <source>电容量不大于 0，无法组成电容组</source>
            <translation>Capacitance not above 0: no bank</translation>
        </message>
        <message>
            <source>ESR 为负，无法组成电容组</source>
            <translation>Negative ESR: no bank</translation>
        </message>
        <message>
            <source>负载功率须大于 0</source>
            <translation>Load power must be above 0</translation>
        </message>
        <message>
            <source>变换器效率须大于 0 且不超过 100 %</source>
            <translation>Converter efficiency must be above 0 and at most 100 %</translation>
        </message>
        <message>
            <source>起始电压和截止电压不能为负</source>
            <translation>Start and cut-off voltages cannot be negative</translation>
        </message>
        <message>
            <source>容量损失须不小于 0 且小于 100 %</source>
            <translation>Capacitance loss must be at least 0 and below 100 %</translation>
        </message>
        <message>
            <source>ESR 倍数不能小于 1</source>
            <translation>ESR factor cannot be below 1</translation>
        </message>
        <message>
            <source>降压寿命系数不能小于 1</source>
            <translation>Voltage life factor cannot be below 1</translation>
        </message>
        <message>
            <source>热阻不能为负</source>
            <translation>Thermal resistance cannot be negative</translation>
        </message>
        <message>
            <source>所需备电时间不能为负</source>
            <translation>Required hold-up time cannot be negative</translation>
        </message>
        <message>
            <source>无法分析</source>
            <translation>Cannot analyse</translation>
        </message>
        <message>
            <source>负载功率超过电容组的最大输出功率</source>
            <translation>Load above the bank's max. power</translation>
        </message>
        <message>
            <source>起始电压不高于截止电压</source>
            <translation>Start ≤ cut-off</translation>
        </message>
        <message>
            <source>电容组带不动负载</source>
            <translation>Bank cannot carry the load</translation>
        </message>
        <message>
            <source>端电压降到截止电压</source>
            <translation>Reached cut-off</translation>
        </message>
        <message>
            <source>先到最大功率点，电压崩溃</source>
            <translation>Collapsed at max. power</translation>
        </message>
        <message>
            <source>无法带载</source>
            <translation>Cannot carry load</translation>
        </message>
    </context>
    <context>
        <name>Report</name>
        <message>
            <source>恒功率，寿命初期</source>
            <translation>Constant power, BOL</translation>
        </message>
        <message>
            <source>恒功率，寿命末期</source>
            <translation>Constant power, EOL</translation>
        </message>
        <message>
            <source>恒电流（持续放电电流）</source>
            <translation>Constant discharge current</translation>
        </message>
        <message>
            <source>电容量C</source>
            <translation>Capacitance C</translation>
        </message>
        <message>
            <source>工作电压V</source>
            <translation>Working voltage V</translation>
        </message>
        <message>
            <source>纹波电流Io</source>
            <translation>Ripple current Io</translation>
        </message>
        <message>
            <source>实际纹波电流</source>
            <translation>Actual ripple current</translation>
        </message>
        <message>
            <source>电容最高温度</source>
            <translation>Max. capacitor temperature</translation>
        </message>
        <message>
            <source>环境温度</source>
            <translation>Ambient temperature</translation>
        </message>
        <message>
            <source>基本寿命</source>
            <translation>Base life</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>出品公司</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>总电容量C</source>
            <translation>Total capacitance C</translation>
        </message>
        <message>
            <source>充电电流I</source>
            <translation>Charge current I</translation>
        </message>
        <message>
            <source>最低放电电压I</source>
            <translation>Lowest discharge voltage V</translation>
        </message>
        <message>
            <source>持续放电电流I</source>
            <translation>Continuous discharge current I</translation>
        </message>
        <message>
            <source>串联数量</source>
            <translation>Cells in series</translation>
        </message>
        <message>
            <source>并联数量</source>
            <translation>Strings in parallel</translation>
        </message>
        <message>
            <source>充电时间t</source>
            <translation>Charge time t</translation>
        </message>
        <message>
            <source>持续放电时间t</source>
            <translation>Continuous discharge time t</translation>
        </message>
        <message>
            <source>使用寿命预估</source>
            <translation>Estimated service life</translation>
        </message>
        <message>
            <source>小时</source>
            <translation>hours</translation>
        </message>
        <message>
            <source>年</source>
            <translation>years</translation>
        </message>
        <message>
            <source>无法生成 PDF 页面</source>
            <translation>Cannot make the PDF pages</translation>
        </message>
        <message>
            <source>负载功率</source>
            <translation>Load power</translation>
        </message>
        <message>
            <source>变换器效率</source>
            <translation>Converter eff.</translation>
        </message>
        <message>
            <source>起始电压</source>
            <translation>Start voltage</translation>
        </message>
        <message>
            <source>截止电压</source>
            <translation>Cut-off voltage</translation>
        </message>
        <message>
            <source>寿命末期容量损失</source>
            <translation>Cap. loss at EOL</translation>
        </message>
        <message>
            <source>寿命末期ESR倍数</source>
            <translation>ESR factor at EOL</translation>
        </message>
        <message>
            <source>要求保持时间</source>
            <translation>Required time</translation>
        </message>
        <message>
            <source>单体热阻</source>
            <translation>Thermal resistance</translation>
        </message>
        <message>
            <source>串联×并联</source>
            <translation>Series × parallel</translation>
        </message>
        <message>
            <source>电容组电容量</source>
            <translation>Bank capacitance</translation>
        </message>
        <message>
            <source>电容组ESR</source>
            <translation>Bank ESR</translation>
        </message>
        <message>
            <source>储存能量</source>
            <translation>Stored energy</translation>
        </message>
        <message>
            <source>可用能量</source>
            <translation>Usable energy</translation>
        </message>
        <message>
            <source>最大功率</source>
            <translation>Maximum power</translation>
        </message>
        <message>
            <source>保持时间（寿命初期）</source>
            <translation>Hold-up time, BOL</translation>
        </message>
        <message>
            <source>保持时间（寿命末期）</source>
            <translation>Hold-up time, EOL</translation>
        </message>
        <message>
            <source>理想保持时间（仅能量）</source>
            <translation>Ideal (energy only)</translation>
        </message>
        <message>
            <source>所需电容量</source>
            <translation>Capacitance needed</translation>
        </message>
        <message>
            <source>所需并联串数</source>
            <translation>Strings needed</translation>
        </message>
        <message>
            <source>温升</source>
            <translation>Temperature rise</translation>
        </message>
        <message>
            <source>温升后寿命</source>
            <translation>Life when heated</translation>
        </message>
        <message>
            <source>没有可画的放电曲线</source>
            <translation>No discharge curve to draw</translation>
        </message>
        <message>
            <source>时间 t / s</source>
            <translation>Time t / s</translation>
        </message>
        <message>
            <source>端电压 U / V</source>
            <translation>Terminal voltage U / V</translation>
        </message>
        <message>
            <source>保持时间分析</source>
            <translation>Hold-up Analysis</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>Inputs</translation>
        </message>
        <message>
            <source>结果</source>
            <translation>Results</translation>
        </message>
        <message>
            <source>单体</source>
            <translation>Single cell</translation>
        </message>
        <message>
            <source>模组</source>
            <translation>Module</translation>
        </message>
        <message>
            <source>未选择</source>
            <translation>Not chosen</translation>
        </message>
        <message>
            <source>型号</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>编号</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>所选电容</source>
            <translation>Chosen capacitor</translation>
        </message>
        <message>
            <source>网页地址</source>
            <translation>Web page</translation>
        </message>
        <message>
            <source>%1：%2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>超级电容选型报告</source>
            <translation>Supercapacitor Selection Report</translation>
        </message>
        <message>
            <source>日期时间</source>
            <translation>Date and time</translation>
        </message>
        <message>
            <source>计算模式</source>
            <translation>Calculation mode</translation>
        </message>
        <message>
            <source>电容单位</source>
            <translation>Capacitance unit</translation>
        </message>
        <message>
            <source>单体参数</source>
            <translation>Cell data</translation>
        </message>
        <message>
            <source>模组总参数</source>
            <translation>Module totals</translation>
        </message>
        <message>
            <source>工作条件</source>
            <translation>Operating conditions</translation>
        </message>
        <message>
            <source>模组组合参数</source>
            <translation>Module composition</translation>
        </message>
        <message>
            <source>计算结果</source>
            <translation>Results</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>语言</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>无法载入英文译文。</source>
            <translation>The English translation could not be loaded.</translation>
        </message>
        <message>
            <source>无法把语言的选择写入 %1，下次启动时不会记得。</source>
            <translation>Cannot write the language choice to %1; it will not be remembered at the next start.</translation>
        </message>
    </context>
    <context>
        <name>cap::Form1</name>
        <message>
            <source>文件(&amp;F)</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>导出报告…</source>
            <translation>Export report…</translation>
        </message>
        <message>
            <source>打印…</source>
            <translation>Print…</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>视图(&amp;V)</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>工具(&amp;T)</source>
            <translation>&amp;Tools</translation>
        </message>
        <message>
            <source>备电分析…</source>
            <translation>Hold-up analysis…</translation>
        </message>
        <message>
            <source>帮助(&amp;H)</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>About</translation>
        </message>
        <message>
            <source>语言(&amp;L)</source>
            <translation>&amp;Language</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;capcalc&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;超级电容选型计算器&lt;/p&gt;&lt;p&gt;许可证：GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）。&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;capcalc&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Supercapacitor selection calculator&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</translation>
        </message>
        <message>
            <source>导出报告</source>
            <translation>Export report</translation>
        </message>
        <message>
            <source>无法写入报告 %1：%2</source>
            <translation>Cannot write the report %1: %2</translation>
        </message>
        <message>
            <source>PDF 文件 (*.pdf)</source>
            <translation>PDF files (*.pdf)</translation>
        </message>
        <message>
            <source>选型报告.pdf</source>
            <translation>selection-report.pdf</translation>
        </message>
        <message>
            <source>打印报告</source>
            <translation>Print report</translation>
        </message>
        <message>
            <source>打印</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>无法打印报告。</source>
            <translation>The report could not be printed.</translation>
        </message>
    </context>
</TS>
