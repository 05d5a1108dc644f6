/*
 * Turns what went wrong in a catalogue lookup into one failure kind, and that kind into one
 * translated message for the user. Settings are checked first, for problems that need no driver;
 * driver errors are sorted afterwards by native codes, SQLSTATEs, the time limit and the phase
 * reached. The message is then built from the kind and a context of names and paths taken from the
 * settings. The functions keep no state between calls, so a context must be filled with whatever
 * its failure kind will print.
 */
#include "catalogue/lookup_failure.h"

#include "catalogue/carriable_values.h"
#include "catalogue/catalogue_source.h"
#include "catalogue/excerpt.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace cap {

namespace {

// Whole texts are compared, case included, so a code with a prefix or padding does not match. An
// empty list matches nothing, which lets a caller leave out codes the driver did not give.
bool AnyOf(const QStringList& values, std::initializer_list<const char*> wanted) {
    return std::any_of(values.begin(), values.end(), [&](const QString& v) {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const char* w) { return v == QLatin1String(w); });
    });
}

// Server errors: 18456 and its kin refuse a login; 4060 names an unknown database.
bool LoginRefused(const DriverDiagnostics& d) {
    return AnyOf(d.nativeCodes, {"18456", "18452", "18470", "18486", "18487", "18488"}) ||
           AnyOf(d.sqlStates, {"28000"});
}

bool UnknownDatabase(const DriverDiagnostics& d) {
    return AnyOf(d.nativeCodes, {"4060", "911"});
}

// FreeTDS reports its own faults with db-lib numbers: 20003 a timeout; 20004, 20006 and
// 20017 a read, a write or an end of stream on a broken connection. Its login timeout
// may come with native code 0 and no telling SQLSTATE, hence the time limit. A driver
// manager in ODBC 2 behaviour reports a query timeout as S1T00.
bool TimedOut(const DriverDiagnostics& d) {
    // The flag is enough by itself: a call that ran out of time counts as timed out even with both
    // lists empty.
    return d.reachedTimeLimit || AnyOf(d.nativeCodes, {"20003"}) ||
           AnyOf(d.sqlStates, {"HYT00", "HYT01", "S1T00"});
}

bool ConnectionLost(const DriverDiagnostics& d) {
    return AnyOf(d.nativeCodes, {"20004", "20006", "20017", "20047"}) ||
           AnyOf(d.sqlStates, {"08S01", "08001", "08003", "08007"});
}

// The final true marks the setting as absent rather than wrong. SettingMessage then words it as
// not in the file, and the reason holds the instruction for adding it.
SettingProblem Missing(const char* key, const QString& howToFill) {
    return {QLatin1String(key), howToFill, true};
}

QString SettingMessage(const SettingProblem& p, const QString& file) {
    // A problem without a setting name concerns the file as a whole. It has to be tested first,
    // since both messages below would print an empty name.
    if (p.setting.isEmpty()) {
        return QCoreApplication::translate("Catalogue", "无法读取设置文件 %1：%2")
            .arg(file, p.reason);
    }
    if (p.missing) {
        return QCoreApplication::translate("Catalogue", "设置文件 %1 中没有 %2：%3")
            .arg(file, p.setting, p.reason);
    }
    return QCoreApplication::translate("Catalogue", "设置文件 %1 中的 %2 无效：%3")
        .arg(file, p.setting, p.reason);
}

// The password is named by words of its own and never shown; a setting with its file.
QString UncarriableMessage(const SettingProblem& p, const QString& file) {
    // The reason runs straight into the next sentence in both messages here, so it must bring its
    // own closing punctuation.
    if (p.setting == kPasswordSettingWords) {
        return QCoreApplication::translate("Catalogue",
                                           "%1%2请换一个密码：运行 capcalc-cli set-password "
                                           "存入系统钥匙环，或改写设置文件 %3 中的 "
                                           "CataloguePassword。")
            .arg(QCoreApplication::translate("Catalogue", kPasswordSettingText), p.reason, file);
    }
    return QCoreApplication::translate("Catalogue", "设置文件 %1 中的 %2 无效：%3请改正这个设置。")
        .arg(file, p.setting, p.reason);
}

} // namespace

std::optional<SettingProblem> FirstSettingProblem(const CatalogueSettings& settings) {
    if (!settings.problems.isEmpty()) {
        // Only the earliest problem is told; the user meets the next one after mending this.
        return settings.problems.first();
    }
    if (settings.server.isEmpty()) {
        return Missing("CatalogueServer",
                       QCoreApplication::translate(
                           "Catalogue", "请在 [General] 段中加入一行 CatalogueServer=电容数据库"
                                        "服务器的主机名或 IP 地址。"));
    }
    if (settings.user.isEmpty()) {
        return Missing("CatalogueUser",
                       QCoreApplication::translate(
                           "Catalogue", "请在 [General] 段中加入一行 CatalogueUser=电容数据库"
                                        "的登录名。"));
    }
    std::optional<SettingProblem> uncarriable = FirstUncarriableValue(settings, {});
    if (uncarriable) {
        // SettingMessage adds no request to correct the value, so it is appended to the reason
        // here. UncarriableMessage has that request in its own text and needs a reason without it.
        uncarriable->reason =
            QCoreApplication::translate("Catalogue", "%1请改正这个设置。").arg(uncarriable->reason);
    }
    return uncarriable;
}

FailureContext FailureContextOf(const CatalogueSettings& settings,
                                const std::optional<SettingProblem>& uncarriable,
                                const QString& fileFault) {
    // A problem handed in by the caller wins; the settings are searched only without one.
    const std::optional<SettingProblem> problem =
        uncarriable ? uncarriable : FirstSourceProblem(settings);
    // The values are matched to FailureContext by position. Four of the five are QStrings, so a
    // swapped pair would still compile and put the wrong name in a message.
    return {settings.database, settings.settingsFile, problem.value_or(SettingProblem{}),
            settings.file, fileFault};
}

// The order decides when several tests match: native code 20004 with the time limit reached gives
// TimedOut, not ConnectionLost. Kinds found without driver diagnostics, such as a missing password
// or a refused certificate, are never returned here; the caller has to choose them.
LookupFailure ClassifyFailure(LookupPhase phase, const DriverDiagnostics& diagnostics) {
    if (LoginRefused(diagnostics)) {
        return LookupFailure::LoginRefused;
    }
    if (UnknownDatabase(diagnostics)) {
        return LookupFailure::UnknownDatabase;
    }
    if (TimedOut(diagnostics)) {
        return LookupFailure::TimedOut;
    }
    // While connecting there is no connection to lose yet, so SQLSTATE 08001 in this phase gives
    // Unreachable, and in the Query or Fetch phase ConnectionLost. The specific causes above are
    // tested first, or a refused login would be reported as a network fault.
    if (phase == LookupPhase::Connect) {
        return LookupFailure::Unreachable;
    }
    if (ConnectionLost(diagnostics)) {
        return LookupFailure::ConnectionLost;
    }
    return LookupFailure::QueryFailed;
}

QString FailureMessage(LookupFailure failure, const FailureContext& context) {
    switch (failure) {
    case LookupFailure::None:
        return {};
    // Shares the context's one problem field with UncarriableValue; the failure kind alone decides
    // which wording it gets.
    case LookupFailure::BadSetting:
        return SettingMessage(context.problem, context.settingsFile);
    case LookupFailure::NoPassword:
        return QCoreApplication::translate(
            "Catalogue", "未设置电容数据库的登录密码，请运行 capcalc-cli set-password "
                         "把密码存入系统钥匙环。");
    case LookupFailure::PasswordFileOpen:
        // The one argument fills both places marked %1, the path in the sentence and the path in
        // the chmod command.
        return QCoreApplication::translate(
                   "Catalogue", "设置文件 %1 可被其他用户读取，其中的 CataloguePassword 已被忽略。"
                                "请运行 chmod 600 %1，或运行 capcalc-cli set-password "
                                "把密码存入系统钥匙环。")
            .arg(context.settingsFile);
    case LookupFailure::UncarriableValue:
        return UncarriableMessage(context.problem, context.settingsFile);
    case LookupFailure::Unreachable:
        return QCoreApplication::translate("Catalogue",
                                           "无法连接电容数据库服务器，请检查网络和服务器设置。");
    case LookupFailure::LoginRefused:
        return QCoreApplication::translate("Catalogue",
                                           "电容数据库服务器拒绝登录，请检查登录名和密码。");
    case LookupFailure::UnknownDatabase:
        return QCoreApplication::translate(
                   "Catalogue", "电容数据库服务器上无法打开数据库“%1”，请检查数据库设置。")
            .arg(context.database);
    case LookupFailure::QueryFailed:
        return QCoreApplication::translate("Catalogue", "电容数据查询失败。");
    case LookupFailure::TimedOut:
        return QCoreApplication::translate("Catalogue", "电容数据库服务器响应超时，请稍后再试。");
    case LookupFailure::ConnectionLost:
        return QCoreApplication::translate("Catalogue",
                                           "与电容数据库服务器的连接中断，请稍后再试。");
    case LookupFailure::CatalogueFileUnusable:
        return QCoreApplication::translate("Catalogue", "本地电容目录文件 %1 无法使用：%2")
            .arg(PathExcerpt(context.catalogueFile), context.fileFault);
    case LookupFailure::ServerIdentityUnconfirmed:
        return QCoreApplication::translate(
                   "Catalogue",
                   "无法确认电容数据库服务器的身份：服务器的证书不是受信任的机构签发的、"
                   "与服务器名称不符或已过期，连接已中止。请检查设置文件 %1 中的 "
                   "CatalogueServer 是否为证书上的服务器名称；如公司使用自己的 CA，"
                   "请在 CatalogueCAFile 中填写该 CA 证书文件的路径。")
            .arg(context.settingsFile);
    case LookupFailure::ServerWithoutEncryption:
        return QCoreApplication::translate(
                   "Catalogue",
                   "电容数据库服务器不提供加密连接，为保护密码，连接已在登录之前中止。网络中"
                   "可能有人截去了加密；请让数据库管理员为服务器启用 TLS。只有在可信的网络中，"
                   "才可在设置文件 %1 中写 CatalogueEncrypt=off，接受不加密的连接。")
            .arg(context.settingsFile);
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a message. Only a
    // value outside the enumerators gets here.
    return {};
}

} // namespace cap
