/*
 * Ties one group of keys in an INI file to a window's life: stored values go in first, then the
 * closing signal is connected to write the current ones back. Other keys in the file are left as
 * they are.
 */
#include "app/kept_inputs.h"

#include "settings/preferences.h"
#include "window/main/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>

namespace cap {

KeptInputs ReadKeptInputs(const QString& preferencesPath) {
    KeptInputs inputs;
    // The result can be ignored: if the file is absent or refused, the lambda never runs and the
    // map stays empty.
    ReadPreferences(preferencesPath, [&inputs](const QSettings& ini) {
        const QString prefix = kPreferencesInputsGroup + QLatin1Char('/');
        for (const QString& key : ini.allKeys()) {
            if (key.startsWith(prefix)) {
                // allKeys() gives full names, so "group/x" is stored as "x", the key that
                // WriteKeptInputs sets inside the group.
                inputs.insert(key.mid(prefix.size()), ini.value(key).toString());
            }
        }
    });
    return inputs;
}

bool WriteKeptInputs(const KeptInputs& inputs, const QString& preferencesPath) {
    return WritePreferences(preferencesPath, [&inputs](QSettings& ini) {
        // The group is written whole: a voltage that follows again leaves no key behind.
        ini.remove(kPreferencesInputsGroup);
        ini.beginGroup(kPreferencesInputsGroup);
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            ini.setValue(it.key(), it.value());
        }
        ini.endGroup();
    });
}

void KeepInputsAcrossRuns(Form1& window, const QString& preferencesPath) {
    window.restoreInputs(ReadKeptInputs(preferencesPath));
    // The path is captured by copy because the lambda outlives this call.
    QObject::connect(&window, &Form1::closing, &window, [&window, preferencesPath] {
        if (!WriteKeptInputs(window.keptInputs(), preferencesPath)) {
            QMessageBox::warning(&window, QCoreApplication::translate("Settings", "保存输入"),
                                 QCoreApplication::translate(
                                     "Settings", "无法把输入写入 %1，下次启动时将显示默认值。")
                                     .arg(QDir::toNativeSeparators(preferencesPath)));
        }
    });
}

} // namespace cap
