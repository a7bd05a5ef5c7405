/*
 * Moves each field of a record between memory and JSON in one of three ways: it appends text when
 * json_ is set, builds a tree when neither json_ nor source_ is, and otherwise reads from source_.
 * The functions in namespace wire convert dates, enum values and map keys for the templates in the
 * header.
 */
#include "core/codec/wire_fields.h"

#include "platform/base/strings.h"

namespace Vantrel {

WireFields::WireFields(const WireValue& source, bool zeroOmitted) : source_(&source), zeroOmitted_(zeroOmitted) {
    if (source.GetKind() != WireValue::Kind::Object) throw WireError("expected an object");
}

void WireFields::Visit(const char* name, void* field, const Access& access) {
    if (json_) {
        // A skipped field returns before first_ is touched, so the next field still knows whether
        // a comma is due.
        if (!skipped_.empty() && name == skipped_) return;
        if (!std::exchange(first_, false)) *json_ += ',';
        WireValue::AppendText(*json_, name);
        *json_ += ':';
        access.append(field, *json_);
    } else if (!source_) {
        written_.Append(name, access.write(field));
    } else if (const WireValue* member = source_->Find(name)) {
        try {
            access.read(*member, field);
        } catch (const WireError& error) {
            // Each enclosing record puts its field name in front, so a wrong kind in b within a
            // reads "a: b: expected a number".
            throw WireError(fmt::format("{}: {}", name, error.what()));
        }
    } else if (zeroOmitted_) {
        // Without zeroOmitted_, a field that the JSON does not mention keeps the value it had.
        access.zero(field);
    }
}

namespace wire {

WireValue WriteDate(DateTime date) {
    // Both ends of the range get offset 0, so that adding minutes cannot carry them past it.
    const bool endOfRange = date == DateTime::MinValue() || date == DateTime::MaxValue();
    const int minutes = endOfRange ? 0 : static_cast<int>(TimeZone::UtcOffset(date).TotalMinutes());
    // As "yyyy-MM-ddTHH:mm:ss.fff" on that clock, written at once: records are full of dates.
    const DateTime shown = date.ToUniversalTime().AddMinutes(minutes);
    const TimeSpan time = shown.TimeOfDay();
    WireValue object(WireValue::Kind::Object);
    // The sign is printed apart from the hours because whole division loses it: -30 minutes has 0
    // hours and must still read -0030.
    object.Append("$date",
                  fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}{:02}", shown.Year(), shown.Month(),
                              shown.Day(), time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds(),
                              minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60));
    return object;
}

std::optional<DateTime> ReadDate(const WireValue& wire) {
    // Find gives null on anything but an object, so a null or a bare string ends as no date and
    // not as an error.
    const WireValue* text = wire.Find("$date");
    return text && text->IsString() ? DateTime::Parse(text->Text()) : std::nullopt;
}

WireValue WriteEnum(const EnumTable& table, long long value) {
    const std::string_view name = table.NameOf(value);
    return name.empty() ? WireValue(value) : WireValue(std::string(name));
}

std::optional<long long> ReadOptionalEnum(const EnumTable& table, const WireValue& wire) {
    if (wire.GetKind() == WireValue::Kind::Integer) {
        // A number that no member has would index past the tables that the game keeps by suit and by rank.
        return table.NameOf(wire.Integer()).empty() ? std::nullopt : std::optional(wire.Integer());
    }
    if (!wire.IsString()) return std::nullopt;
    const std::string name = wire.Text();
    // The exact match goes first, so that members whose names differ only in case stay distinct.
    if (const auto exact = table.ValueOf(name)) return exact;
    for (const auto& member : table.Members()) {
        if (Strings::EqualsIgnoreCase(member.name, name)) return member.value;
    }
    return std::nullopt;
}

long long ReadEnum(const EnumTable& table, const WireValue& wire) {
    if (const auto value = ReadOptionalEnum(table, wire)) return *value;
    // Null and values of the wrong kind also end here, not only names that the table lacks.
    if (const auto unknown = ReadOptionalEnum(table, "Unknown")) return *unknown;
    throw WireError(fmt::format("expected a member of {}", table.TypeName()));
}

WireValue NumberInKey(const std::string& key) {
    const auto number = Strings::ParseLong(key);
    if (!number) throw WireError("expected a number as key");
    return *number;
}

}  // namespace wire
}  // namespace Vantrel
