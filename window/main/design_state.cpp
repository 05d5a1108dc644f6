/*
 * Converts a design to the flat set of keys and texts that the windows take as their inputs, and
 * takes the document's texts back into a design. KeptInputsOfDesign writes the field texts, the
 * unit and mode, the design as JSON, and the analyses' texts that DocumentTexts collects.
 * TakeDocumentChoices goes the other way and leaves the bank design and the load profile to two
 * helpers. On the way back numbers are checked for their range, and one outside it leaves what the
 * design already holds.
 */
#include "window/main/design_state.h"

#include "engine/bank_inputs.h"
#include "engine/cap_units.h"
#include "engine/design_file.h"
#include "engine/holdup_inputs.h"
#include "engine/number_text.h"
#include "engine/selection_options.h"
#include "presentation/number_string.h"
#include "window/analysis/design_document.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace cap {
namespace {

QString Text(double value) {
    return NumberString(value, kExactFormat);
}

// An absent value becomes an empty text, which is not the same as 0.
QString OptionalText(const std::optional<double>& value) {
    return value ? Text(*value) : QString();
}

// A selection lists at most this many rows.
constexpr double kMaxLimit = 100'000;
// As many passes as the load profile's window takes.
constexpr double kMaxPasses = 1e15;

QString KeyOf(std::string_view key) {
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

// The document's texts of a design, read back through the analyses' input records from the
// options the design gives them, the hold-up analysis's first (the selection's bus is its
// start). The start, the cut-off and the selection's ambient follow the main window, which
// shows the design's bus, cut-off and ambient. Then the choices beside the records.
KeptInputs DocumentTexts(const Design& design) {
    KeptInputs texts;
    // The first text for a key stays: where both record sets have one, the hold-up option is kept
    // and the selection's is passed over.
    const auto take = [&texts](const auto& records, const auto& options) {
        for (const auto& record : records) {
            if (const QString key = DocumentKeyOf(record.key); !texts.contains(key)) {
                texts.insert(key, OptionalText(record.get(options)));
            }
        }
    };
    take(HoldupInputRecords(), DesignHoldupOptions(design));
    take(SelectionOptions(), DesignSelectionRequirement(design));
    // insert replaces what take stored, so this has to come after both calls.
    for (const std::string_view followed : {"from", "to", "ambient"}) {
        texts.insert(KeyOf(followed), QString());
    }
    texts.insert(QStringLiteral("load"), design.load.kind == SelectionLoad::Current
                                             ? QStringLiteral("current")
                                             : QStringLiteral("power"));
    texts.insert(QStringLiteral("sort"), design.selection.sort == SelectionSort::Volume
                                             ? QStringLiteral("volume")
                                             : QStringLiteral("cells"));
    texts.insert(QStringLiteral("limit"), Text(double(design.selection.limit)));
    texts.insert(QStringLiteral("fade"),
                 QString::fromStdString(std::string(FadeName(design.mission.fade))));
    const std::span<const BankInput> bank = BankInputs();
    // Where a design holds fewer values than there are records, the keys past its end get no text
    // at all.
    for (std::size_t i = 0; i < bank.size() && i < design.bankDesign.values.size(); ++i) {
        texts.insert(KeyOf(bank[i].key), OptionalText(design.bankDesign.values[i]));
    }
    // Each kind a design can have needs an entry in BalancingChoices, since the entry found is
    // dereferenced.
    texts.insert(QStringLiteral("balancing"),
                 KeyOf(std::ranges::find(BalancingChoices(), design.bankDesign.balancing,
                                         &BalancingChoice::kind)
                           ->key));
    const LoadProfile& profile = design.loadProfile;
    // Until failure is index 2 and wins over a count, a count is 1 and neither is 0;
    // TakeLoadProfile reads the choice back by the same positions.
    texts.insert(QStringLiteral("repeat"), kRepeatChoices[profile.repeatUntilFailure ? 2
                                                          : profile.repeat           ? 1
                                                                                     : 0]);
    if (profile.repeat) {
        texts.insert(QStringLiteral("repeat_count"), Text(double(*profile.repeat)));
    }
    texts.insert(QStringLiteral("profile_charge_efficiency"),
                 Text(profile.chargeEfficiencyPercent));
    return texts;
}

// The bank design's fields into the design: an empty one is not given, a value its record
// refuses (still being typed) leaves the design's own.
void TakeBankInputs(const DesignDocument& document, BankDesignInputs& inputs) {
    const std::span<const BankInput> records = BankInputs();
    // Sized to the records first, as the loop below writes by index.
    inputs.values.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<double> value = document.number(KeyOf(records[i].key));
        // An empty optional is stored and so clears the value; a number outside the range skips
        // the assignment, and the earlier one stays.
        if (!value || (std::isfinite(*value) && records[i].range.holds(*value))) {
            inputs.values[i] = value;
        }
    }
    const QString balancing = document.text(QStringLiteral("balancing"));
    for (const BalancingChoice& choice : BalancingChoices()) {
        if (balancing == KeyOf(choice.key)) {
            inputs.balancing = choice.kind;
        }
    }
}

// The load profile's steps and options into the design: a step its check refuses, or a repeat
// or efficiency out of range, is still being typed and stays out.
void TakeLoadProfile(const DesignDocument& document, LoadProfile& profile) {
    // Rebuilt from the document in its order, so steps deleted there do not linger.
    profile.steps.clear();
    for (const ProfileStep& step : document.steps()) {
        if (CheckProfileStep(step) == LoadProfileProblem::None) {
            profile.steps.push_back(step);
        }
    }
    const qsizetype repeat = kRepeatChoices.indexOf(document.text(QStringLiteral("repeat")));
    profile.repeatUntilFailure = repeat == 2;
    const std::optional<double> count = document.number(QStringLiteral("repeat_count"));
    // Only choice 1 has a count; another choice, or a text not in the list (index -1), drops it.
    // Under choice 1 a count of 3 is taken, while 2.5 or 0 leaves the earlier one. Whole numbers
    // up to 1e15 are exact in a double and fit the 64-bit integer.
    if (repeat != 1) {
        profile.repeat.reset();
    } else if (count && *count >= 1 && *count <= kMaxPasses && *count == std::floor(*count)) {
        profile.repeat = static_cast<std::int64_t>(*count);
    }
    if (const std::optional<double> efficiency =
            document.number(QStringLiteral("profile_charge_efficiency"));
        efficiency && *efficiency > 0 && *efficiency <= 100) {
        profile.chargeEfficiencyPercent = *efficiency;
    }
}

} // namespace

CatalogueRecord DesignPartRecord(const DesignPart& part) {
    const auto number = [](double value) { return NumberString(value, kFieldFormat); };
    CatalogueRecord record;
    record.cap = number(part.capacitance);
    record.RatedVoltage = number(part.ratedVoltage);
    record.TYPE = QString::fromStdString(part.model);
    record.size = QString::fromStdString(part.size);
    record.Supplier = QString::fromStdString(part.supplier);
    record.io = number(part.ratedCurrent);
    record.to = number(part.ratedTemperature);
    record.esr = number(part.esr);
    record.capid = QString::fromStdString(part.capid);
    record.lo = number(part.baseLife);
    return record;
}

KeptInputs KeptInputsOfDesign(const Design& design) {
    KeptInputs inputs;
    for (const FieldText& field : DesignFieldTexts(design)) {
        const std::string_view name = RowOf(field.id).name;
        inputs.insert(QString::fromUtf8(name.data(), qsizetype(name.size())),
                      QString::fromStdString(field.text));
    }
    // A unit that FindUnit does not know leaves the Unit entry out.
    if (const CapUnit* unit = FindUnit(design.part.unit)) {
        inputs.insert(QStringLiteral("Unit"), QString::number(unit->option));
    }
    inputs.insert(QStringLiteral("Mode"), design.bank.mode == BankMode::Cell
                                              ? QStringLiteral("cell")
                                              : QStringLiteral("module"));
    inputs.insert(kDesignKey, QString::fromStdString(DesignToJson(design)));
    const KeptInputs texts = DocumentTexts(design);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // The prefix keeps the document's keys apart from the main window's field names in the one
        // map.
        inputs.insert(kAnalysisKeyPrefix + it.key(), it.value());
    }
    return inputs;
}

void TakeDocumentChoices(const DesignDocument& document, Design& design) {
    const auto number = [&document](const char* key) {
        return document.number(QLatin1String(key));
    };
    // 80 is taken; 0, 120 or no number leaves the design's percentage.
    if (const std::optional<double> derating = number("derating");
        derating && *derating > 0 && *derating <= 100) {
        design.conditions.deratingPercent = *derating;
    }
    const std::optional<double> life = number("life");
    // Unlike the derating, an empty life has a meaning, none required, and so clears the design's;
    // a zero or negative one leaves it.
    if (!life) {
        design.mission.requiredLife.reset();
    } else if (std::isfinite(*life) && *life > 0) {
        design.mission.requiredLife = *life;
    }
    // Any text other than volume, an empty one included, selects Cells; the load kind below falls
    // back to Power in the same way.
    design.selection.sort = document.text(QStringLiteral("sort")) == QLatin1String("volume")
                                ? SelectionSort::Volume
                                : SelectionSort::Cells;
    // The floor test lets whole numbers through: 50 is taken, 50.5 is not.
    if (const std::optional<double> limit = number("limit");
        limit && *limit >= 1 && *limit <= kMaxLimit && *limit == std::floor(*limit)) {
        design.selection.limit = static_cast<std::int64_t>(*limit);
    }
    design.load.kind = document.text(QStringLiteral("load")) == QLatin1String("current")
                           ? SelectionLoad::Current
                           : SelectionLoad::Power;
    design.mission.profile = document.profile();
    TakeBankInputs(document, design.bankDesign);
    TakeLoadProfile(document, design.loadProfile);
}

} // namespace cap
