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
        <name>Report</name>
        <message>
            <source>恒功率，寿命初期</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>恒功率，寿命末期</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>恒电流（持续放电电流）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>电容量C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>工作电压V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>纹波电流Io</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>实际纹波电流</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>电容最高温度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>环境温度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>基本寿命</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>尺寸</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>出品公司</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>总电容量C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>充电电流I</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>最低放电电压I</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>持续放电电流I</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>串联数量</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>并联数量</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>充电时间t</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>持续放电时间t</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>使用寿命预估</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>小时</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>年</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法生成 PDF 页面</source>
            <translation type="unfinished" />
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
