#pragma once
// The inputs a user gave, by key, as they are kept from one run to the next: the main
// window's input fields by control name, its unit ("Unit", the index of opC) and mode
// ("Mode", cell or module), the design document's texts as "Analysis/<key>" and the design
// as a whole ("Design", its file's JSON) for what neither holds. A key that is missing, or a
// value that names no unit or mode, leaves the default.

#include <QMap>
#include <QString>

namespace cap {

using KeptInputs = QMap<QString, QString>;

inline const QString kAnalysisKeyPrefix = QStringLiteral("Analysis/");
inline const QString kDesignKey = QStringLiteral("Design");

} // namespace cap
