<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AnalysisInputs</name>
    <message>
        <source>变换器效率</source>
        <translation>Converter eff.</translation>
    </message>
    <message>
        <source>变换器输入限流</source>
        <translation>Input current lim.</translation>
    </message>
    <message>
        <source>不限流</source>
        <translation>none</translation>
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
        <source>不计自发热</source>
        <translation>none</translation>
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
        <source>负载功率</source>
        <translation>Load power</translation>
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
        <source>不要求</source>
        <translation>none</translation>
    </message>
    <message>
        <source>所需使用寿命</source>
        <translation>Required service life</translation>
    </message>
    <message>
        <source>负载电流</source>
        <translation>Load current</translation>
    </message>
    <message>
        <source>母线电压（内部）</source>
        <translation>Bus (internal)</translation>
    </message>
    <message>
        <source>单体电压降额</source>
        <translation>Cell voltage derating</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>所需寿命</source>
        <translation>Required life</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>含有 NUL 字符（\0），数据库驱动无法接收含有它的值。</source>
        <translation>contains a NUL character (\0); the database driver cannot accept a value that contains one.</translation>
    </message>
    <message>
        <source>含有“}”：FreeTDS 驱动会在那里结束这个值，把其后的文字当作另外的连接设置，因此不能使用。</source>
        <translation>contains “}”: the FreeTDS driver would end the value there and take the text after it as further connection settings, so it cannot be used.</translation>
    </message>
    <message>
        <source>含有会被 ODBC 驱动管理器读作“}”的字符（某些拉丁字母或汉字），它会在那里结束这个值，因此不能使用。</source>
        <translation>contains a character that the ODBC driver manager reads as “}” (certain Latin letters or Chinese characters); the value would end there, so it cannot be used.</translation>
    </message>
    <message>
        <source>电容数据库的登录密码</source>
        <translation>The catalogue database password</translation>
    </message>
    <message>
        <source>无法读取这个文件。请填写一个可读的 PEM 格式 CA 证书文件的完整路径。</source>
        <translation>This file cannot be read. Enter the full path of a readable CA certificate file in PEM format.</translation>
    </message>
    <message>
        <source>请在 [General] 段中加入一行 CatalogueFile=本地电容目录文件的路径。</source>
        <translation>Add a line CatalogueFile=&lt;path of the local catalogue file&gt; to the [General] section.</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>缺少列 %1。</source>
        <translation>Column %1 is missing.</translation>
    </message>
    <message>
        <source>缺少列 Supplier。</source>
        <translation>Column Supplier is missing.</translation>
    </message>
    <message>
        <source>有 %1 个字段，标题行有 %2 个。</source>
        <translation>%1 fields, but the header line has %2.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 是空文件，没有标题行。</source>
        <translation>%1 is empty and has no header line.</translation>
    </message>
    <message>
        <source>引号用法不合 CSV 规则：字段中的双引号须写成两个，带引号的字段在引号后须紧跟逗号或换行。</source>
        <translation>Quotes do not follow the CSV rules: a double quote inside a field must be written twice, and the closing quote of a quoted field must be followed directly by a comma or a line break.</translation>
    </message>
    <message>
        <source>引号没有闭合：从这一行开始的带引号字段直到文件末尾都没有结束。</source>
        <translation>Unclosed quote: the quoted field that starts on this line does not end before the end of the file.</translation>
    </message>
    <message>
        <source>%1请用 capcalc-cli catalogue sync 或 capcalc-cli catalogue import 重新制作这个文件。</source>
        <translation>%1 Make this file again with capcalc-cli catalogue sync or capcalc-cli catalogue import.</translation>
    </message>
    <message>
        <source>文件正被其他程序锁定，请稍后再试。</source>
        <translation>The file is locked by another program. Try again later.</translation>
    </message>
    <message>
        <source>这不是 SQLite 数据库文件。</source>
        <translation>This is not an SQLite database file.</translation>
    </message>
    <message>
        <source>文件已损坏。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>无法打开文件，请检查读取权限。</source>
        <translation>Cannot open the file. Check the read permissions.</translation>
    </message>
    <message>
        <source>读取文件时出错（%1）。</source>
        <translation>Error while reading the file (%1).</translation>
    </message>
    <message>
        <source>文件不存在。请检查设置文件中的 CatalogueFile，或用 capcalc-cli catalogue sync 制作这个文件。</source>
        <translation>The file does not exist. Check CatalogueFile in the settings file, or make the file with capcalc-cli catalogue sync.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。请检查设置文件中的 CatalogueFile。</source>
        <translation>This is a folder, not a file. Check CatalogueFile in the settings file.</translation>
    </message>
    <message>
        <source>这不是普通文件。请检查设置文件中的 CatalogueFile。</source>
        <translation>This is not a regular file. Check CatalogueFile in the settings file.</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限。</source>
        <translation>No permission to read this file.</translation>
    </message>
    <message>
        <source>缺少表 %1。</source>
        <translation>Table %1 is missing.</translation>
    </message>
    <message>
        <source>表 %1 缺少列 %2。</source>
        <translation>Table %1 has no column %2.</translation>
    </message>
    <message>
        <source>表 cap 的列 %1 须为文本类型（TEXT），才能按文本比较。</source>
        <translation>Column %1 of table cap must have a text type (TEXT) so that it can be compared as text.</translation>
    </message>
    <message>
        <source>副本日期 %1</source>
        <translation>copy date %1</translation>
    </message>
    <message>
        <source>副本日期不详</source>
        <translation>copy date unknown</translation>
    </message>
    <message>
        <source>电容数据来自本地目录文件 %1（%2）</source>
        <translation>Capacitor data from the local catalogue file %1 (%2)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>无法读取设置文件 %1：%2</source>
        <translation>Cannot read the settings file %1: %2</translation>
    </message>
    <message>
        <source>设置文件 %1 中没有 %2：%3</source>
        <translation>The settings file %1 has no %2. %3</translation>
    </message>
    <message>
        <source>设置文件 %1 中的 %2 无效：%3</source>
        <translation>%2 in the settings file %1 is not valid: %3</translation>
    </message>
    <message>
        <source>%1%2请换一个密码：运行 capcalc-cli set-password 存入系统钥匙环，或改写设置文件 %3 中的 CataloguePassword。</source>
        <translation>%1 %2 Choose a different password: store it in the system keyring with capcalc-cli set-password, or change CataloguePassword in the settings file %3.</translation>
    </message>
    <message>
        <source>设置文件 %1 中的 %2 无效：%3请改正这个设置。</source>
        <translation>%2 in the settings file %1 is not valid: %3 Correct this setting.</translation>
    </message>
    <message>
        <source>请在 [General] 段中加入一行 CatalogueServer=电容数据库服务器的主机名或 IP 地址。</source>
        <translation>Add a line CatalogueServer=&lt;host name or IP address of the catalogue database server&gt; to the [General] section.</translation>
    </message>
    <message>
        <source>请在 [General] 段中加入一行 CatalogueUser=电容数据库的登录名。</source>
        <translation>Add a line CatalogueUser=&lt;login name for the catalogue database&gt; to the [General] section.</translation>
    </message>
    <message>
        <source>%1请改正这个设置。</source>
        <translation>%1 Correct this setting.</translation>
    </message>
    <message>
        <source>未设置电容数据库的登录密码，请运行 capcalc-cli set-password 把密码存入系统钥匙环。</source>
        <translation>No password is set for the catalogue database. Run capcalc-cli set-password to store it in the system keyring.</translation>
    </message>
    <message>
        <source>设置文件 %1 可被其他用户读取，其中的 CataloguePassword 已被忽略。请运行 chmod 600 %1，或运行 capcalc-cli set-password 把密码存入系统钥匙环。</source>
        <translation>The settings file %1 can be read by other users, so its CataloguePassword was ignored. Run chmod 600 %1, or run capcalc-cli set-password to store the password in the system keyring.</translation>
    </message>
    <message>
        <source>无法连接电容数据库服务器，请检查网络和服务器设置。</source>
        <translation>Cannot connect to the catalogue database server. Check the network and the server settings.</translation>
    </message>
    <message>
        <source>电容数据库服务器拒绝登录，请检查登录名和密码。</source>
        <translation>The catalogue database server refused the login. Check the login name and password.</translation>
    </message>
    <message>
        <source>电容数据库服务器上无法打开数据库“%1”，请检查数据库设置。</source>
        <translation>Cannot open the database “%1” on the catalogue database server. Check the database setting.</translation>
    </message>
    <message>
        <source>电容数据查询失败。</source>
        <translation>The capacitor data query failed.</translation>
    </message>
    <message>
        <source>电容数据库服务器响应超时，请稍后再试。</source>
        <translation>The catalogue database server did not respond in time. Try again later.</translation>
    </message>
    <message>
        <source>与电容数据库服务器的连接中断，请稍后再试。</source>
        <translation>The connection to the catalogue database server was lost. Try again later.</translation>
    </message>
    <message>
        <source>本地电容目录文件 %1 无法使用：%2</source>
        <translation>The local catalogue file %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>无法确认电容数据库服务器的身份：服务器的证书不是受信任的机构签发的、与服务器名称不符或已过期，连接已中止。请检查设置文件 %1 中的 CatalogueServer 是否为证书上的服务器名称；如公司使用自己的 CA，请在 CatalogueCAFile 中填写该 CA 证书文件的路径。</source>
        <translation>Cannot confirm the identity of the catalogue database server: its certificate was not issued by a trusted authority, does not match the server name, or has expired. The connection was stopped. Check that CatalogueServer in the settings file %1 is the server name on the certificate; if your company uses its own CA, enter the path of that CA certificate file in CatalogueCAFile.</translation>
    </message>
    <message>
        <source>含有控制字符，请改正这个设置。</source>
        <translation>contains control characters. Correct this setting.</translation>
    </message>
    <message>
        <source>在 CatalogueQueryTimeout 规定的时间内没有读完，查询已中止；文件中的 cap 或 Supplier 可能是一个不会结束的视图。</source>
        <translation>The file could not be read within the time that CatalogueQueryTimeout allows, and the query was stopped; cap or Supplier in the file may be a view that never ends.</translation>
    </message>
    <message>
        <source>电容数据库服务器不提供加密连接，为保护密码，连接已在登录之前中止。网络中可能有人截去了加密；请让数据库管理员为服务器启用 TLS。只有在可信的网络中，才可在设置文件 %1 中写 CatalogueEncrypt=off，接受不加密的连接。</source>
        <translation>The catalogue database server offers no encrypted connection, so the connection was stopped before the login to protect the password. Someone on the network may have stripped the encryption; ask the database administrator to enable TLS on the server. Only on a trusted network may you write CatalogueEncrypt=off in the settings file %1 to accept an unencrypted connection.</translation>
    </message>
    <message>
        <source>字段%1含有 NUL 字节（\x00），不是文本。</source>
        <translation>The field %1 holds a NUL byte (\x00) and is not text.</translation>
    </message>
    <message>
        <source>未知的列名%1。</source>
        <translation>Unknown column name %1.</translation>
    </message>
    <message>
        <source>列名%1重复。</source>
        <translation>Column name %1 appears twice.</translation>
    </message>
    <message>
        <source>%1 的值%2不是有限的数。</source>
        <translation>The value %2 of %1 is not a finite number.</translation>
    </message>
    <message>
        <source>checked 须为 1 或 0，而不是%1。</source>
        <translation>checked must be 1 or 0, not %1.</translation>
    </message>
    <message>
        <source>vipclass 须为数，而不是%1。</source>
        <translation>vipclass must be a number, not %1.</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本：%1。</source>
        <translation>Not UTF-8 text: %1.</translation>
    </message>
    <message>
        <source>capid %1 重复，第 %2 行已用过它。</source>
        <translation>capid %1 is given twice; line %2 has it already.</translation>
    </message>
    <message>
        <source>另有 %1 处错误未列出。</source>
        <translation>%1 more faults are not listed.</translation>
    </message>
    <message>
        <source>这一行超过 %1 MiB，不是电容目录的一行。</source>
        <translation>This line is longer than %1 MiB; it is no line of a capacitor catalogue.</translation>
    </message>
    <message>
        <source>上一次写入没有完成：文件旁留下的日志文件须以可写方式打开才能恢复，而查找只读取这个文件。</source>
        <translation>Its last write was not finished: the journal left beside the file can only be rolled back by opening the file for writing, and the lookup only reads it.</translation>
    </message>
    <message>
        <source>文件处于 SQLite 的 WAL 模式，而它所在的位置不可写（只读介质，或本用户不能写入的文件夹），这种文件在那里无法打开。</source>
        <translation>The file is in SQLite&apos;s WAL mode, and where it lies nothing can be written (a read-only medium, or a folder this user cannot write to); such a file cannot be opened there.</translation>
    </message>
    <message>
        <source>无法建立导入用的临时数据库：%1</source>
        <translation>Cannot set up the temporary database of the import: %1</translation>
    </message>
    <message>
        <source>%1 的值%2带有单位；此列只写数，单位为 %3。</source>
        <translation>The value %2 of %1 has a unit written after it; the column takes a bare number, in %3.</translation>
    </message>
    <message>
        <source>danwei 列的单位（F、uF、nF 或 pF）</source>
        <translation>the unit of the danwei column (F, uF, nF or pF)</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>太长，写不进驱动配置文件（freetds.conf 或 odbc.ini）的一行：超出的部分会被读作另外的设置，因此不能使用。</source>
        <translation>is too long for one line of the driver’s configuration file (freetds.conf or odbc.ini): the rest would be read as further settings, so it cannot be used.</translation>
    </message>
    <message>
        <source>含有在驱动配置文件（freetds.conf 或 odbc.ini）中另有含义的字符（换行等控制字符、“;”“#”、首尾或连续的空白），读回的值会与所写的不同，因此不能使用。</source>
        <translation>contains characters that mean something else in the driver’s configuration file (freetds.conf or odbc.ini): control characters such as a line break, “;”, “#”, or spaces at either end or in a row; it would be read back otherwise than written, so it cannot be used.</translation>
    </message>
    <message>
        <source>这个文件要与系统的 CA 证书合为一个文件，放在临时文件夹 %1 中，而这个文件夹的路径太长或含有“;”“#”，写不进 FreeTDS 的配置文件。请把环境变量 TMPDIR 设为一个较短、不含这些字符的文件夹。</source>
        <translation>this file is joined with the system’s CA certificates into one file in the temporary folder %1, whose path is too long for FreeTDS’s configuration file or contains “;” or “#”. Set the environment variable TMPDIR to a shorter folder without these characters.</translation>
    </message>
    <message>
        <source>读取期间文件一再被替换（可能正在同步或导入），请稍后再试。</source>
        <translation>The file was replaced again and again while it was read (perhaps a sync or an import is under way). Please try again later.</translation>
    </message>
    <message>
        <source>%1 的值长 %2 个字符，窗口中填入它的输入框最多容纳 %3 个。</source>
        <translation>the value of %1 is %2 characters long; the window&apos;s field it fills holds at most %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>可用的本地电容目录，已审核的电容 %1 个</source>
        <translation>Usable local catalogue, %1 approved capacitors</translation>
    </message>
    <message>
        <source>复制自 %1 / %2，%3</source>
        <translation>Copied from %1 / %2, %3</translation>
    </message>
    <message>
        <source>已复制 %1 个电容</source>
        <translation>%1 capacitors copied</translation>
    </message>
    <message>
        <source>无法把密码存入系统钥匙环（%1）。没有钥匙环服务的机器上，可把 CataloguePassword 写入设置文件 %2，并运行 chmod 600 %2 使该文件只有其所有者可读。</source>
        <translation>Cannot store the password in the system keyring (%1). On a machine without a keyring service, write CataloguePassword into the settings file %2 and run chmod 600 %2 so that only its owner can read it.</translation>
    </message>
    <message>
        <source>密码已存入系统钥匙环。</source>
        <translation>Password stored in the system keyring.</translation>
    </message>
</context>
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
        <translation>Work V</translation>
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
        <source>尺寸</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>出品公司</source>
        <translation>Maker</translation>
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
    <message>
        <source>基本寿命</source>
        <comment>long form</comment>
        <translation>Reference life Lo at the rated temperature</translation>
    </message>
    <message>
        <source>模组</source>
        <comment>long form</comment>
        <translation>Pack: cells in series and parallel</translation>
    </message>
    <message>
        <source>基本寿命</source>
        <translation>Ref. life</translation>
    </message>
    <message>
        <source>模组组合参数</source>
        <translation>Pack composition</translation>
    </message>
    <message>
        <source>使用寿命预估</source>
        <comment>in hours</comment>
        <translation>Life, hours</translation>
    </message>
    <message>
        <source>使用寿命预估</source>
        <comment>in years</comment>
        <translation>Life, years</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在查询电容规格…（%1 秒）</source>
        <translation>Looking up parts… (%1 s)</translation>
    </message>
    <message>
        <source>选型报告</source>
        <translation>selection-report</translation>
    </message>
    <message>
        <source>按纹波电流寿命公式估算（适用于电解电容）：Lo·2^((To−Tx)/10)·2^(1−(Ix/Io)²)。备电分析、寿命分析和选型按超级电容的发热寿命规则计算：Lo·2^((To−Tc)/10) 乘以低于额定电压每 0.1 V 的降压寿命系数。</source>
        <translation>Estimated by the ripple-current life rule (suited to electrolytic capacitors): Lo·2^((To−Tx)/10)·2^(1−(Ix/Io)²). The hold-up analysis, the life analysis and the selection use the heated-life rule for supercapacitors: Lo·2^((To−Tc)/10) times the voltage life factor per 0.1 V below the rated voltage.</translation>
    </message>
</context>
<context>
    <name>FormBank</name>
    <message>
        <source>串联数</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>并联数</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>充电时最高单体电压</source>
        <translation>Highest cell voltage on charging</translation>
    </message>
    <message>
        <source>稳态最高单体电压</source>
        <translation>Highest steady cell voltage</translation>
    </message>
    <message>
        <source>最坏单体电压</source>
        <translation>Worst cell voltage</translation>
    </message>
    <message>
        <source>单体电压余量</source>
        <translation>Cell voltage margin</translation>
    </message>
    <message>
        <source>超过额定电压</source>
        <translation>Above the rated voltage</translation>
    </message>
    <message>
        <source>超过浪涌电压</source>
        <translation>Above the surge voltage</translation>
    </message>
    <message>
        <source>均衡电阻上限</source>
        <translation>Largest balancing resistor</translation>
    </message>
    <message>
        <source>均衡电阻损耗</source>
        <translation>Balancing resistor loss</translation>
    </message>
    <message>
        <source>待机时间</source>
        <translation>Standby time</translation>
    </message>
    <message>
        <source>恒流充电时间</source>
        <translation>Constant-current charge time</translation>
    </message>
    <message>
        <source>恒功率充电时间</source>
        <translation>Constant-power charge time</translation>
    </message>
    <message>
        <source>恒压充电时间</source>
        <translation>Constant-voltage charge time</translation>
    </message>
    <message>
        <source>充电时间</source>
        <translation>Charge time</translation>
    </message>
    <message>
        <source>充电耗能</source>
        <translation>Charge energy</translation>
    </message>
    <message>
        <source>就绪电压</source>
        <translation>Ready voltage</translation>
    </message>
    <message>
        <source>就绪时间</source>
        <translation>Time to ready</translation>
    </message>
    <message>
        <source>低温备电时间</source>
        <translation>Hold-up when cold</translation>
    </message>
    <message>
        <source>低温寿命末期备电时间</source>
        <translation>Hold-up when cold at end of life</translation>
    </message>
    <message>
        <source>低温寿命末期结束原因</source>
        <translation>End when cold at end of life</translation>
    </message>
    <message>
        <source>均衡电阻 / 精度</source>
        <translation>Balancing resistor / accuracy</translation>
    </message>
    <message>
        <source>均衡器静态电流</source>
        <translation>Balancer quiescent current</translation>
    </message>
    <message>
        <source>容量偏差下限</source>
        <translation>Capacitance tolerance, minus</translation>
    </message>
    <message>
        <source>容量偏差上限</source>
        <translation>Capacitance tolerance, plus</translation>
    </message>
    <message>
        <source>最大漏电流</source>
        <translation>Highest leakage current</translation>
    </message>
    <message>
        <source>最小漏电流</source>
        <translation>Lowest leakage current</translation>
    </message>
    <message>
        <source>单体浪涌电压</source>
        <translation>Cell surge voltage</translation>
    </message>
    <message>
        <source>待机终止电压</source>
        <translation>Standby down to</translation>
    </message>
    <message>
        <source>充电电流</source>
        <translation>Charge current</translation>
    </message>
    <message>
        <source>充电输入功率上限</source>
        <translation>Charger input power limit</translation>
    </message>
    <message>
        <source>充电效率</source>
        <translation>Charger efficiency</translation>
    </message>
    <message>
        <source>充满判据</source>
        <translation>Charged within</translation>
    </message>
    <message>
        <source>低温 ESR 倍数</source>
        <translation>Cold ESR factor</translation>
    </message>
    <message>
        <source>低温容量系数</source>
        <translation>Cold capacitance factor</translation>
    </message>
    <message>
        <source>无均衡</source>
        <translation>No balancing</translation>
    </message>
    <message>
        <source>均衡电阻</source>
        <translation>Balancing resistors</translation>
    </message>
    <message>
        <source>主动均衡</source>
        <translation>Active balancer</translation>
    </message>
    <message>
        <source>组件设计</source>
        <translation>Bank design</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>组件设计输入</source>
        <translation>Bank design inputs</translation>
    </message>
    <message>
        <source>均衡方式</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>组件设计结果</source>
        <translation>Bank design results</translation>
    </message>
    <message>
        <source>容量偏差须不小于 0 且小于 100 %</source>
        <translation>A capacitance tolerance must be at least 0 and below 100 %</translation>
    </message>
    <message>
        <source>漏电流不能为负</source>
        <translation>The leakage current must not be negative</translation>
    </message>
    <message>
        <source>最小漏电流大于最大漏电流</source>
        <translation>The lowest leakage current is above the highest</translation>
    </message>
    <message>
        <source>均衡电阻须大于 0</source>
        <translation>The balancing resistor must be above 0</translation>
    </message>
    <message>
        <source>主动均衡精度不能为负</source>
        <translation>The balancer&apos;s accuracy must not be negative</translation>
    </message>
    <message>
        <source>均衡器静态电流不能为负</source>
        <translation>The balancer&apos;s quiescent current must not be negative</translation>
    </message>
    <message>
        <source>浪涌电压须大于 0</source>
        <translation>The surge voltage must be above 0</translation>
    </message>
    <message>
        <source>待机终止电压须低于起始电压</source>
        <translation>The standby&apos;s end voltage must be below its start</translation>
    </message>
    <message>
        <source>待机终止电压不能为负</source>
        <translation>The standby&apos;s end voltage must not be negative</translation>
    </message>
    <message>
        <source>充电电流须大于 0</source>
        <translation>The charge current must be above 0</translation>
    </message>
    <message>
        <source>充电输入功率上限须大于 0</source>
        <translation>The charger&apos;s input power limit must be above 0</translation>
    </message>
    <message>
        <source>充电效率须大于 0 且不超过 100 %</source>
        <translation>The charger&apos;s efficiency must be above 0 and at most 100 %</translation>
    </message>
    <message>
        <source>充满判据须大于 0 且小于 100 %</source>
        <translation>The charged criterion must be above 0 and below 100 %</translation>
    </message>
    <message>
        <source>低温系数须大于 0</source>
        <translation>The cold factors must be above 0</translation>
    </message>
    <message>
        <source>无均衡时漏电流差使单体电压没有上限：需要均衡</source>
        <translation>Without balancing the leakage spread leaves the cell voltage unbounded: the string needs balancing</translation>
    </message>
    <message>
        <source>最坏单体电压 %1，超过额定电压 %2</source>
        <translation>Worst cell voltage %1, above the rated voltage %2</translation>
    </message>
    <message>
        <source>最坏单体电压 %1，不超过额定电压 %2</source>
        <translation>Worst cell voltage %1, within the rated voltage %2</translation>
    </message>
    <message>
        <source>充电时单体电压 %1，超过浪涌电压 %2</source>
        <translation>Cell voltage on charging %1, above the surge voltage %2</translation>
    </message>
    <message>
        <source>充电时单体电压 %1，不超过浪涌电压 %2</source>
        <translation>Cell voltage on charging %1, within the surge voltage %2</translation>
    </message>
    <message>
        <source>起始电压下寿命末期的组件也达不到所需备电时间</source>
        <translation>Even from the start voltage the end-of-life bank does not hold the required time</translation>
    </message>
    <message>
        <source>内部电压达到 %1 即可满足所需备电时间</source>
        <translation>From an internal voltage of %1 the bank holds the required time</translation>
    </message>
    <message>
        <source>充电 %1 s 后内部电压达到 %2，满足所需备电时间</source>
        <translation>After %1 s of charging the internal voltage reaches %2 and the bank holds the required time</translation>
    </message>
    <message>
        <source>充电</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>待机</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>从零充电</source>
        <translation>Charge from empty</translation>
    </message>
    <message>
        <source>待机自放电</source>
        <translation>Self-discharge on standby</translation>
    </message>
    <message>
        <source>时间 (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>时间 (h)</source>
        <translation>Time (h)</translation>
    </message>
    <message>
        <source>电压 (V)</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>内部电压</source>
        <translation>Internal voltage</translation>
    </message>
    <message>
        <source>端电压</source>
        <translation>Terminal voltage</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>组件电压</source>
        <translation>Bank voltage</translation>
    </message>
    <message>
        <source>组串限制与低温</source>
        <translation>String limits and cold corner</translation>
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
        <source>输入</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>恢复为主窗口的值，并随主窗口变化</source>
        <translation>Return to the main window&apos;s value and follow it</translation>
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
        <translation>no Rth given</translation>
    </message>
    <message>
        <source>%1 串也不够</source>
        <translation>over %1</translation>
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
        <translation>Load above the bank&apos;s max. power</translation>
    </message>
    <message>
        <source>起始电压不高于截止电压</source>
        <translation>Start ≤ cut-off</translation>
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
    <message>
        <source>%1 s，%2 V</source>
        <translation>%1 s, %2 V</translation>
    </message>
    <message>
        <source>不满足：%1</source>
        <translation>Not met: %1</translation>
    </message>
    <message>
        <source>满足</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>不满足</source>
        <translation>Not met</translation>
    </message>
    <message>
        <source>%1，余量 %2</source>
        <translation>%1, margin %2</translation>
    </message>
    <message>
        <source>所需备电时间 %1 s</source>
        <translation>Required time %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n 串</source>
        <translation>
            <numerusform>%n string</numerusform>
            <numerusform>%n strings</numerusform>
        </translation>
    </message>
    <message>
        <source>超出数值范围，无法计算</source>
        <translation>Beyond number range</translation>
    </message>
    <message>
        <source>电容量增至 %1 倍也不够</source>
        <translation>over %1 × C</translation>
    </message>
    <message>
        <source>变换器输入限流须大于 0</source>
        <translation>Input current limit must be above 0</translation>
    </message>
    <message>
        <source>起始电流已达变换器输入限流值</source>
        <translation>Start at current limit</translation>
    </message>
    <message>
        <source>变换器输入电流达到限流值</source>
        <translation>Reached current limit</translation>
    </message>
    <message>
        <source>%1不是数字</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>（单体电压高于额定电压，寿命按电压系数缩短）</source>
        <translation> (over rated voltage, shortened)</translation>
    </message>
    <message>
        <source>（寿命末期单体温度高于额定温度）</source>
        <translation> (over rated temp. at end of life)</translation>
    </message>
    <message>
        <source>；止于最大功率点：一半功率耗于内阻，通常已低于变换器欠压锁定</source>
        <translation>; ends at the max. power point: half the power lost in the ESR, usually below the converter&apos;s UVLO</translation>
    </message>
    <message>
        <source>；寿命末期单体温度高于额定温度</source>
        <translation>; cell over rated temp. at end of life</translation>
    </message>
</context>
<context>
    <name>FormLife</name>
    <message>
        <source>寿命分析</source>
        <translation>Life analysis</translation>
    </message>
    <message>
        <source>备电时间随使用年限的变化</source>
        <translation>Hold-up time over the years of service</translation>
    </message>
    <message>
        <source>使用年限 (年)</source>
        <translation>Service (years)</translation>
    </message>
    <message>
        <source>备电时间 (s)</source>
        <translation>Hold-up time (s)</translation>
    </message>
    <message>
        <source>备电时间</source>
        <translation>Hold-up time</translation>
    </message>
    <message>
        <source>所需备电时间</source>
        <translation>Required time</translation>
    </message>
    <message>
        <source>满足要求的最后时刻</source>
        <translation>Last met</translation>
    </message>
    <message>
        <source>与备电分析共用</source>
        <translation>Shared with the hold-up analysis</translation>
    </message>
    <message>
        <source>占比 %</source>
        <translation>Share %</translation>
    </message>
    <message>
        <source>环境温度 °C</source>
        <translation>Ambient °C</translation>
    </message>
    <message>
        <source>单体电压 V</source>
        <translation>Cell V</translation>
    </message>
    <message>
        <source>单体电流有效值 A</source>
        <translation>Cell rms A</translation>
    </message>
    <message>
        <source>任务剖面</source>
        <translation>Mission profile</translation>
    </message>
    <message>
        <source>添加行</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>在当前行之后添加一行（Insert）</source>
        <translation>Add a row after the current one (Insert)</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>删除当前行（Delete）</source>
        <translation>Remove the current row (Delete)</translation>
    </message>
    <message>
        <source>无行：按主窗口的条件（100 %）</source>
        <translation>No rows: the main window’s conditions (100 %)</translation>
    </message>
    <message>
        <source>合计 %1 %</source>
        <translation>Total %1 %</translation>
    </message>
    <message>
        <source>（应为 100 %）</source>
        <translation> (must be 100 %)</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>无法计算备电时间</source>
        <translation>No hold-up time</translation>
    </message>
    <message>
        <source>未给出所需备电时间</source>
        <translation>no required time</translation>
    </message>
    <message>
        <source>带不动负载</source>
        <translation>cannot carry the load</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>综合寿命</source>
        <translation>Combined life</translation>
    </message>
    <message>
        <source>综合寿命（年）</source>
        <translation>Combined life (years)</translation>
    </message>
    <message>
        <source>每年消耗的寿命</source>
        <translation>Life used per year</translation>
    </message>
    <message>
        <source>新电容组备电时间</source>
        <translation>Hold-up, new</translation>
    </message>
    <message>
        <source>寿命末期备电时间</source>
        <translation>Hold-up, EOL</translation>
    </message>
    <message>
        <source>满足备电要求直至</source>
        <translation>Requirement met until</translation>
    </message>
    <message>
        <source>整个寿命期内满足</source>
        <translation>Met through life</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>高于额定电压的行</source>
        <translation>Rows over rated V</translation>
    </message>
    <message>
        <source>各行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>单体温度</source>
        <translation>Cell temp.</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>综合</source>
        <translation>Combined</translation>
    </message>
    <message>
        <source>第 %1 行：占比须大于 0</source>
        <translation>Row %1: the share must be above 0</translation>
    </message>
    <message>
        <source>各行占比之和须为 100 %（允许相差 0.01）</source>
        <translation>The rows’ shares must add up to 100 % (within 0.01)</translation>
    </message>
    <message>
        <source>第 %1 行：单体电压不能为负</source>
        <translation>Row %1: the cell voltage must not be negative</translation>
    </message>
    <message>
        <source>第 %1 行：电流有效值不能为负</source>
        <translation>Row %1: the rms current must not be negative</translation>
    </message>
    <message>
        <source>第 %1 行算不出寿命：主窗口的基础寿命须大于 0</source>
        <translation>Row %1 gives no life: the main window’s base life must be above 0</translation>
    </message>
    <message>
        <source>无法分析</source>
        <translation>Cannot analyse</translation>
    </message>
    <message>
        <source>无法计算备电时间：%1</source>
        <translation>No hold-up time: %1</translation>
    </message>
    <message>
        <source>未给出所需备电时间（在备电分析窗口中填写）</source>
        <translation>No required time (enter it in the hold-up analysis)</translation>
    </message>
    <message>
        <source>不满足备电要求：新电容组的备电时间已不足</source>
        <translation>Requirement not met: even the new bank holds up too briefly</translation>
    </message>
    <message>
        <source>仅在投入使用之初满足备电要求</source>
        <translation>Requirement met only when new</translation>
    </message>
    <message>
        <source>满足备电要求直至第 %1 年</source>
        <translation>Requirement met until year %1</translation>
    </message>
    <message>
        <source>寿命要求</source>
        <translation>Life requirement</translation>
    </message>
    <message>
        <source>所需使用寿命</source>
        <translation>Required service life</translation>
    </message>
    <message>
        <source>不要求</source>
        <translation>none</translation>
    </message>
    <message>
        <source>容量衰减</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>与已用寿命成正比</source>
        <translation>in proportion to the life used</translation>
    </message>
    <message>
        <source>与已用寿命的平方根成正比（前期较快）</source>
        <translation>as the square root of the life used (faster early)</translation>
    </message>
    <message>
        <source>未给出所需使用寿命</source>
        <translation>No required service life given</translation>
    </message>
    <message>
        <source>满足所需使用寿命</source>
        <translation>Service life met</translation>
    </message>
    <message>
        <source>寿命末期高于额定温度的行</source>
        <translation>Rows above the rated temperature at end of life</translation>
    </message>
    <message>
        <source>寿命末期单体温度</source>
        <translation>Cell at end of life</translation>
    </message>
    <message>
        <source>（高于额定电压）</source>
        <translation> (over rated V)</translation>
    </message>
    <message>
        <source>（寿命末期高于额定温度）</source>
        <translation> (over rated temp. at EOL)</translation>
    </message>
    <message>
        <source>第 %1 行有电流有效值，但未给出单体热阻：填写单体热阻以计入自发热</source>
        <translation>Row %1 has an rms current but no thermal resistance is given: enter the cell&apos;s thermal resistance to count its self-heating</translation>
    </message>
    <message>
        <source>所需使用寿命须大于 0</source>
        <translation>The required service life must be above 0</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>满足所需使用寿命：寿命 %1，要求 %2</source>
        <translation>Service life met: the bank lasts %1, %2 required</translation>
    </message>
    <message>
        <source>不满足所需使用寿命：寿命仅 %1，要求 %2</source>
        <translation>Service life not met: the bank lasts only %1, %2 required</translation>
    </message>
    <message>
        <source>第 %1 行单体电压高于额定电压，寿命按电压系数缩短</source>
        <translation>Row %1: cell above its rated voltage, life shortened by the voltage factor</translation>
    </message>
    <message>
        <source>第 %1 行寿命末期单体温度高于额定温度</source>
        <translation>Row %1: cell above its rated temperature at end of life</translation>
    </message>
    <message>
        <source>整个寿命期内均满足备电要求（%1）</source>
        <translation>Requirement met through the whole life (%1)</translation>
    </message>
    <message>
        <source>取负载曲线电流</source>
        <translation>Take load profile current</translation>
    </message>
    <message>
        <source>把负载曲线窗口中新电容组的单体有效值电流填入当前行（窗口未打开时打开它）</source>
        <translation>Put the new bank&apos;s rms cell current from the load profile window into the current row (opens that window when it is closed)</translation>
    </message>
</context>
<context>
    <name>FormProfile</name>
    <message>
        <source>最低端电压</source>
        <translation>Lowest terminal voltage</translation>
    </message>
    <message>
        <source>最低端电压所在步</source>
        <translation>Step of the lowest terminal voltage</translation>
    </message>
    <message>
        <source>最低端电压时刻</source>
        <translation>Time of the lowest terminal voltage</translation>
    </message>
    <message>
        <source>结束时内部电压</source>
        <translation>Internal voltage at the end</translation>
    </message>
    <message>
        <source>全程带载</source>
        <translation>Rides through</translation>
    </message>
    <message>
        <source>失效所在步</source>
        <translation>Step of the failure</translation>
    </message>
    <message>
        <source>失效时刻</source>
        <translation>Time of the failure</translation>
    </message>
    <message>
        <source>失效原因</source>
        <translation>Why it fails</translation>
    </message>
    <message>
        <source>完成的循环数</source>
        <translation>Passes held</translation>
    </message>
    <message>
        <source>输出能量</source>
        <translation>Energy delivered</translation>
    </message>
    <message>
        <source>单体有效值电流</source>
        <translation>Cell rms current</translation>
    </message>
    <message>
        <source>端电压降到截止电压</source>
        <translation>the terminal voltage fell to the cut-off</translation>
    </message>
    <message>
        <source>达到最大功率点</source>
        <translation>the maximum-power point was reached</translation>
    </message>
    <message>
        <source>达到电流限制</source>
        <translation>the current limit was reached</translation>
    </message>
    <message>
        <source>负载曲线没有步骤：请添加一行</source>
        <translation>The load profile has no steps: add a row</translation>
    </message>
    <message>
        <source>每一步的时长须大于 0 s</source>
        <translation>Every step must last more than 0 s</translation>
    </message>
    <message>
        <source>功率、电流或充电步骤的数值须大于 0</source>
        <translation>The value of a power, current or charge step must be above 0</translation>
    </message>
    <message>
        <source>充电步骤的输入功率上限须大于 0</source>
        <translation>The input power limit of a charge step must be above 0</translation>
    </message>
    <message>
        <source>充电效率须大于 0 且不超过 100 %</source>
        <translation>The charger&apos;s efficiency must be above 0 and at most 100 %</translation>
    </message>
    <message>
        <source>重复次数须为不小于 1 的整数</source>
        <translation>The number of passes must be a whole number of at least 1</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>power</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>current</translation>
    </message>
    <message>
        <source>充电</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>静置</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>寿命末期电容组</source>
        <translation>End-of-life bank</translation>
    </message>
    <message>
        <source>新电容组</source>
        <translation>New bank</translation>
    </message>
    <message>
        <source>%1：全程带载，最低端电压 %2（第 %3 步，%4 s）</source>
        <translation>%1: rides through, lowest terminal voltage %2 (step %3, %4 s)</translation>
    </message>
    <message>
        <source>%1：在第 %2 步、%3 s 失效：%4</source>
        <translation>%1: fails at step %2, %3 s: %4</translation>
    </message>
    <message>
        <source>负载曲线</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>负载曲线下的电压与电流</source>
        <translation>Voltages and current through the load profile</translation>
    </message>
    <message>
        <source>时间 (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>电压 (V)</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>电流 (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>端电压（新）</source>
        <translation>Terminal (new)</translation>
    </message>
    <message>
        <source>内部电压（新）</source>
        <translation>Internal (new)</translation>
    </message>
    <message>
        <source>电流（新）</source>
        <translation>Current (new)</translation>
    </message>
    <message>
        <source>端电压（寿命末期）</source>
        <translation>Terminal (end of life)</translation>
    </message>
    <message>
        <source>内部电压（寿命末期）</source>
        <translation>Internal (end of life)</translation>
    </message>
    <message>
        <source>电流（寿命末期）</source>
        <translation>Current (end of life)</translation>
    </message>
    <message>
        <source>截止电压</source>
        <translation>Cut-off</translation>
    </message>
    <message>
        <source>失效点</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>运行方式</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>一次</source>
        <translation>once</translation>
    </message>
    <message>
        <source>指定次数</source>
        <translation>a number of times</translation>
    </message>
    <message>
        <source>直到截止</source>
        <translation>until the cut-off</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>充电器效率</source>
        <translation>Charger efficiency</translation>
    </message>
    <message>
        <source>负载曲线结果</source>
        <translation>Load profile results</translation>
    </message>
    <message>
        <source>时长 s</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>数值 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>负载步骤</source>
        <translation>Load steps</translation>
    </message>
    <message>
        <source>功率：输出功率 W；电流：电流 A；充电：电流 A，输入功率上限 W（可空）；静置：无数值。可从电子表格粘贴（Ctrl+V）</source>
        <translation>power: output power W; current: current A; charge: current A, input power limit W (may be empty); rest: no value. Rows can be pasted from a spreadsheet (Ctrl+V)</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>在当前行之后添加一步（Insert）</source>
        <translation>Add a step after the current row (Insert)</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Remove step</translation>
    </message>
    <message>
        <source>删除当前行（Delete）</source>
        <translation>Remove the current row (Delete)</translation>
    </message>
    <message>
        <source>未粘贴的行（不是步骤）：%1</source>
        <translation>Lines not pasted (not steps): %1</translation>
    </message>
</context>
<context>
    <name>FormSelect</name>
    <message>
        <source>正在读取电容目录…</source>
        <translation>Reading the catalogue…</translation>
    </message>
    <message>
        <source>正在读取电容目录… 已读取 %1 个型号</source>
        <translation>Reading the catalogue… %1 parts read</translation>
    </message>
    <message>
        <source>尚未设置电容目录。请在设置文件 %1 的 [General] 段中加入 CatalogueServer=在线目录的服务器，或加入 CatalogueFile=本地目录文件的路径。本地目录文件可用 capcalc-cli catalogue import 零件表.csv --out 文件 由 CSV 表格制作，或用 capcalc-cli catalogue sync --out 文件 从服务器复制。</source>
        <translation>No catalogue is set up. In the settings file %1, add CatalogueServer=the online catalogue&apos;s server, or CatalogueFile=the path of a local catalogue file, to the [General] section. A local catalogue file is made from a CSV table with capcalc-cli catalogue import parts.csv --out FILE, or copied from the server with capcalc-cli catalogue sync --out FILE.</translation>
    </message>
    <message>
        <source>共 %1 个型号满足要求，已显示前 %2 个（读取 %3 个，跳过 %4 个）</source>
        <translation>%1 parts meet the requirement, the first %2 shown (%3 read, %4 skipped)</translation>
    </message>
    <message>
        <source>降额 %1 %：主窗口的单体电压填为额定电压 %2 V 的 %1 %，即 %3 V，使主窗口和备电分析的串联数与所选行相同（%4 串 %5 并）。</source>
        <translation>Derating %1 %: the main window&apos;s cell voltage is set to %1 % of the rated %2 V, that is %3 V, so that the main window and the hold-up analysis count the same cells in series as the chosen row (%4 in series, %5 in parallel).</translation>
    </message>
    <message>
        <source>恒流负载：主窗口的放电电流填为 %1 A、最低放电电压填为 %2 V，备电分析图中的恒流曲线即为该负载。</source>
        <translation>Constant-current load: the main window&apos;s discharge current is set to %1 A and its minimum voltage to %2 V; the constant-current curve of the hold-up analysis&apos;s chart is this load.</translation>
    </message>
    <message>
        <source>选型</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>要求</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>恒功率负载</source>
        <translation>Constant power</translation>
    </message>
    <message>
        <source>恒流负载</source>
        <translation>Constant current</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>单体数最少</source>
        <translation>Fewest cells</translation>
    </message>
    <message>
        <source>体积最小</source>
        <translation>Smallest volume</translation>
    </message>
    <message>
        <source>显示行数</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <source>请填写%1</source>
        <translation>Please enter the %1</translation>
    </message>
    <message>
        <source>%1不是数字</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>显示行数须为 1 到 %1 之间的整数</source>
        <translation>Rows shown must be a whole number from 1 to %1</translation>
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
        <source>负载电流须大于 0</source>
        <translation>Load current must be above 0</translation>
    </message>
    <message>
        <source>所需备电时间须大于 0</source>
        <translation>Required time must be above 0</translation>
    </message>
    <message>
        <source>母线电压须大于 0</source>
        <translation>Bus voltage must be above 0</translation>
    </message>
    <message>
        <source>截止电压须大于 0</source>
        <translation>Cut-off voltage must be above 0</translation>
    </message>
    <message>
        <source>截止电压须低于母线电压</source>
        <translation>Cut-off voltage must be below the bus voltage</translation>
    </message>
    <message>
        <source>单体电压降额须大于 0 且不超过 100 %</source>
        <translation>Cell voltage derating must be above 0 and at most 100 %</translation>
    </message>
    <message>
        <source>变换器输入限流须大于 0</source>
        <translation>Input current limit must be above 0</translation>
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
        <source>填写了环境温度，还须填写所需寿命</source>
        <translation>With an ambient temperature, a required life is needed too</translation>
    </message>
    <message>
        <source>填写了所需寿命，还须填写环境温度</source>
        <translation>With a required life, an ambient temperature is needed too</translation>
    </message>
    <message>
        <source>所需寿命须大于 0</source>
        <translation>Required life must be above 0</translation>
    </message>
    <message>
        <source>环境温度须为有限的数</source>
        <translation>Ambient temperature must be a finite number</translation>
    </message>
    <message>
        <source>降压寿命系数不能小于 1</source>
        <translation>Voltage life factor cannot be below 1</translation>
    </message>
    <message>
        <source>无法选型</source>
        <translation>No selection possible</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>容量</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>额定电压 V</source>
        <translation>Rated V</translation>
    </message>
    <message>
        <source>单体 ESR Ω</source>
        <translation>Cell ESR Ω</translation>
    </message>
    <message>
        <source>串联数</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>并联数</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>单体总数</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>电容组容量 F</source>
        <translation>Bank F</translation>
    </message>
    <message>
        <source>电容组 ESR Ω</source>
        <translation>Bank ESR Ω</translation>
    </message>
    <message>
        <source>备电时间 s</source>
        <translation>Hold-up s</translation>
    </message>
    <message>
        <source>寿命末期备电时间 s</source>
        <translation>EOL hold-up s</translation>
    </message>
    <message>
        <source>寿命末期结束原因</source>
        <translation>EOL end</translation>
    </message>
    <message>
        <source>裕量 %</source>
        <translation>Margin %</translation>
    </message>
    <message>
        <source>储能 J</source>
        <translation>Stored J</translation>
    </message>
    <message>
        <source>体积 L</source>
        <translation>Volume L</translation>
    </message>
    <message>
        <source>寿命 h</source>
        <translation>Life h</translation>
    </message>
    <message>
        <source>降额至 %1 % 可列出 %2 个型号（首个每串 %3 节）</source>
        <translation>A derating of %1 % lists %2 parts (the first with %3 cells in series)</translation>
    </message>
    <message>
        <source>母线电压所需串联数过多：排除 %1 个</source>
        <translation>More cells in series than a bank holds: %1 ruled out</translation>
    </message>
    <message>
        <source>寿命短于要求：排除 %1 个</source>
        <translation>Life shorter than required: %1 ruled out</translation>
    </message>
    <message>
        <source>并联再多也达不到备电时间：排除 %1 个</source>
        <translation>Hold-up not met with any count of strings: %1 ruled out</translation>
    </message>
    <message>
        <source>降额至 1 % 也没有型号满足要求</source>
        <translation>No part meets the requirement even at 1 % derating</translation>
    </message>
    <message>
        <source>%1 个型号的尺寸算不出体积</source>
        <translation>No volume from the size of %1 parts</translation>
    </message>
    <message>
        <source>串×并</source>
        <translation>Series × parallel</translation>
    </message>
    <message>
        <source>截止电压</source>
        <translation>Cut-off</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>Max. power</translation>
    </message>
    <message>
        <source>限流</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>无法带载</source>
        <translation>Cannot carry load</translation>
    </message>
    <message>
        <source>候选图横轴</source>
        <translation>Chart across</translation>
    </message>
    <message>
        <source>电容组体积</source>
        <translation>Bank volume</translation>
    </message>
    <message>
        <source>电容组体积 (L)</source>
        <translation>Bank volume (L)</translation>
    </message>
    <message>
        <source>寿命末期裕量 (%)</source>
        <translation>Margin at end of life (%)</translation>
    </message>
    <message>
        <source>电容组的容差、漏电流、均衡或低温系数有误</source>
        <translation>The bank&apos;s tolerance, leakage, balancing or cold factors are wrong</translation>
    </message>
    <message>
        <source>负载曲线有误</source>
        <translation>The load profile is wrong</translation>
    </message>
    <message>
        <source>最高单体电压 V</source>
        <translation>Worst cell V</translation>
    </message>
    <message>
        <source>低温寿命末期备电时间 s</source>
        <translation>Cold end-of-life hold-up s</translation>
    </message>
    <message>
        <source>寿命末期最低端电压 V</source>
        <translation>End-of-life lowest terminal V</translation>
    </message>
    <message>
        <source>单体有效值电流 A</source>
        <translation>Cell RMS current A</translation>
    </message>
    <message>
        <source>单体电压超出额定或浪涌电压：排除 %1 个</source>
        <translation>Cell voltage above its rating or surge limit: %1 ruled out</translation>
    </message>
    <message>
        <source>负载曲线窗口未打开，或其中没有负载步</source>
        <translation>The load profile window is not open, or has no steps</translation>
    </message>
    <message>
        <source>按负载曲线窗口的负载曲线选型</source>
        <translation>Ride through the load profile window&apos;s profile</translation>
    </message>
</context>
<context>
    <name>NumberReadMarker</name>
    <message>
        <source>按 %1 计算</source>
        <translation>read as %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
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
        <source>没有可画的放电曲线</source>
        <translation>No discharge curve to draw</translation>
    </message>
    <message>
        <source>单体</source>
        <translation>Single cell</translation>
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
        <source>工作条件</source>
        <translation>Operating conditions</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>基本寿命</source>
        <translation>Reference life</translation>
    </message>
    <message>
        <source>模组</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>模组总参数</source>
        <translation>Pack totals</translation>
    </message>
    <message>
        <source>模组组合参数</source>
        <translation>Pack composition</translation>
    </message>
    <message>
        <source>要求保持时间</source>
        <translation>Required time</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>任务剖面</source>
        <translation>Mission profile</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>没有可画的备电时间曲线</source>
        <translation>No hold-up curve to draw</translation>
    </message>
    <message>
        <source>使用年限 / 年</source>
        <translation>Service / years</translation>
    </message>
    <message>
        <source>备电时间 / s</source>
        <translation>Hold-up time / s</translation>
    </message>
    <message>
        <source>寿命分析</source>
        <translation>Life analysis</translation>
    </message>
    <message>
        <source>占比 %1 %，环境 %2 °C，单体 %3 V，%4 A</source>
        <translation>share %1 %, ambient %2 °C, cell %3 V, %4 A</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>额定 %1 V</source>
        <translation>rated %1 V</translation>
    </message>
    <message>
        <source>选型</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>要求</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>满足要求的型号</source>
        <translation>Parts that meet the requirement</translation>
    </message>
    <message>
        <source>选定的型号</source>
        <translation>Part chosen</translation>
    </message>
    <message>
        <source>容量衰减</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>与已用寿命的平方根成正比</source>
        <translation>as the square root of the life used</translation>
    </message>
    <message>
        <source>与已用寿命成正比</source>
        <translation>in proportion to the life used</translation>
    </message>
    <message>
        <source>所需使用寿命</source>
        <translation>Required service life</translation>
    </message>
    <message>
        <source>组件设计</source>
        <translation>Bank design</translation>
    </message>
    <message>
        <source>组件设计输入</source>
        <translation>Bank design inputs</translation>
    </message>
    <message>
        <source>组件设计结果</source>
        <translation>Bank design results</translation>
    </message>
    <message>
        <source>直到截止</source>
        <translation>until the cut-off</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>一次</source>
        <translation>once</translation>
    </message>
    <message>
        <source>负载曲线</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>负载步骤</source>
        <translation>Load steps</translation>
    </message>
    <message>
        <source>步</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>共 %1 步</source>
        <translation>%1 steps in all</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>充电器效率</source>
        <translation>Charger efficiency</translation>
    </message>
    <message>
        <source>结果（新电容组 / 寿命末期）</source>
        <translation>Results (new bank / end of life)</translation>
    </message>
    <message>
        <source>时间 / s</source>
        <translation>Time / s</translation>
    </message>
    <message>
        <source>电压 / V</source>
        <translation>Voltage / V</translation>
    </message>
    <message>
        <source>电流 / A</source>
        <translation>Current / A</translation>
    </message>
    <message>
        <source>没有可画的负载曲线</source>
        <translation>No load profile curve to draw</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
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
    <message>
        <source>%1 到 %2 之间的整数</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>%1（秒）</source>
        <translation>%1 (seconds)</translation>
    </message>
    <message>
        <source>请改为 %1，例如 %2=%3；删去这一行则使用默认值 %3。</source>
        <translation>Change it to %1, for example %2=%3; without this line the default value %3 is used.</translation>
    </message>
    <message>
        <source>含有未加双引号的逗号，无法按原样读出。请用双引号把整个密码括起来，例如 CataloguePassword=&quot;…&quot;。</source>
        <translation>contains a comma outside double quotes and cannot be read as written. Put the whole password in double quotes, for example CataloguePassword=&quot;…&quot;.</translation>
    </message>
    <message>
        <source>%1含有空格，不是主机名或地址。%2</source>
        <translation>%1 contains spaces and is not a host name or address. %2</translation>
    </message>
    <message>
        <source>%1不是整数。%2</source>
        <translation>%1 is not a whole number. %2</translation>
    </message>
    <message>
        <source>%1超出范围。%2</source>
        <translation>%1 is out of range. %2</translation>
    </message>
    <message>
        <source>使用默认值 %1</source>
        <translation>the default value %1 is used</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Separates the values a setting may take, as in &quot;request、require、off&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>请改为 %1 之一；删去这一行则%2。</source>
        <translation>Change it to one of %1; without this line, %2.</translation>
    </message>
    <message>
        <source>%1不是可用的值。%2</source>
        <translation>%1 is not an allowed value. %2</translation>
    </message>
    <message>
        <source>值为空。%1</source>
        <translation>The value is empty. %1</translation>
    </message>
    <message>
        <source>无法打开该文件，本用户无权读取。请把它换成本用户可读的文本文件。</source>
        <translation>The file cannot be opened: this user may not read it. Replace it with a text file that this user can read.</translation>
    </message>
    <message>
        <source>它不是 INI 格式的文本文件。请用文本编辑器把它改写为一行一个“键=值”的设置，或删去它后重新填写。</source>
        <translation>It is not a text file in INI format. Rewrite it in a text editor as one “key=value” setting per line, or delete it and fill it in again.</translation>
    </message>
    <message>
        <source>请填写 ODBC 驱动名，或删去这一行使用默认值 %1。</source>
        <translation>Enter an ODBC driver name, or delete this line to use the default %1.</translation>
    </message>
    <message>
        <source>请填写电容数据库服务器的主机名或 IP 地址，例如 CatalogueServer=db.example.com。</source>
        <translation>Enter the host name or IP address of the catalogue database server, for example CatalogueServer=db.example.com.</translation>
    </message>
    <message>
        <source>请填写数据库名，或删去这一行使用默认值 %1。</source>
        <translation>Enter a database name, or delete this line to use the default %1.</translation>
    </message>
    <message>
        <source>请填写电容数据库的登录名，例如 CatalogueUser=capcalc。</source>
        <translation>Enter the login name for the catalogue database, for example CatalogueUser=capcalc.</translation>
    </message>
    <message>
        <source>请填写本地电容目录文件的路径，例如 CatalogueFile=catalogue.sqlite。</source>
        <translation>Enter the path of the local catalogue file, for example CatalogueFile=catalogue.sqlite.</translation>
    </message>
    <message>
        <source>按 CatalogueServer 与 CatalogueFile 中设置了哪一个自动选择</source>
        <translation>the source is chosen by which of CatalogueServer and CatalogueFile is set</translation>
    </message>
    <message>
        <source>请填写公司自己的 CA 证书文件（PEM 格式）的完整路径，或删去这一行。</source>
        <translation>Enter the full path of your company&apos;s own CA certificate file (PEM format), or delete this line.</translation>
    </message>
    <message>
        <source>%1请把它换成本用户可读的文本文件。</source>
        <translation>%1 Replace it with a text file that this user can read.</translation>
    </message>
    <message>
        <source>它是一个循环的符号链接，沿着链接总是回到已经过的链接，找不到文件。</source>
        <translation>It is a symbolic link in a loop: following the links always leads back to one already passed, and no file is found.</translation>
    </message>
    <message>
        <source>它是一个符号链接，但它指向的 %1 不存在。</source>
        <translation>It is a symbolic link, but %1, which it points to, does not exist.</translation>
    </message>
    <message>
        <source>它是一个文件夹，不是设置文件。</source>
        <translation>It is a folder, not a settings file.</translation>
    </message>
    <message>
        <source>它不是普通文件，而是命名管道、设备或套接字一类，不能从中读取设置。</source>
        <translation>It is not a regular file but a named pipe, a device, a socket or the like; settings cannot be read from it.</translation>
    </message>
    <message>
        <source>%1是一个文件夹，不是文件。%2</source>
        <translation>%1 is a folder, not a file. %2</translation>
    </message>
    <message>
        <source>%1不是普通文件，而是命名管道、设备或套接字一类。%2</source>
        <translation>%1 is not a regular file but a named pipe, a device, a socket or the like. %2</translation>
    </message>
    <message>
        <source>%1大于 %2 MiB，不是 CA 证书文件。%3</source>
        <translation>%1 is larger than %2 MiB and is no CA certificate file. %3</translation>
    </message>
    <message>
        <source>它不是文本文件，而含有二进制数据（NUL 字节），不能从中读取设置。</source>
        <translation>It is not a text file but holds binary data (NUL bytes); settings cannot be read from it.</translation>
    </message>
    <message>
        <source>保存输入</source>
        <translation>Keep inputs</translation>
    </message>
    <message>
        <source>无法把输入写入 %1，下次启动时将显示默认值。</source>
        <translation>Cannot write the inputs to %1; the next start will show the defaults.</translation>
    </message>
    <message>
        <source>%1不是主机名或 IP 地址：主机名由字母、数字、“-”和“_”组成，以“.”分段，每段至多 63 个字符，全长至多 %2 个字符。%3</source>
        <translation>%1 is not a host name or IP address: a host name is made of letters, digits, “-” and “_” in parts separated by “.”, each part at most 63 characters and the whole at most %2. %3</translation>
    </message>
    <message>
        <source>%1长于 %2 个字符，SQL Server 的数据库名至多 %2 个字符。%3</source>
        <translation>%1 is longer than %2 characters; a SQL Server database name has at most %2. %3</translation>
    </message>
    <message>
        <source>%1含有换行符等控制字符，不是数据库名。%2</source>
        <translation>%1 contains control characters such as a line break and is not a database name. %2</translation>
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
    <message>
        <source>报告已写入 %1</source>
        <translation>Report written to %1</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>选型…</source>
        <translation>Selection…</translation>
    </message>
    <message>
        <source>寿命分析…</source>
        <translation>Life analysis…</translation>
    </message>
    <message>
        <source>组件设计…</source>
        <translation>Bank design…</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>无法保存 %1。</source>
        <translation>Cannot save %1.</translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>未保存的更改</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>当前设计有未保存的更改。是否保存？</source>
        <translation>The design has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>负载曲线…</source>
        <translation>Load profile…</translation>
    </message>
</context>
</TS>
