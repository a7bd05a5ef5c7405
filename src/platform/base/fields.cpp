#include "platform/base/fields.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

#include "platform/base/engine_local.h"
#include "platform/base/type_name.h"

namespace Vantrel {
namespace {

EngineLocal<std::function<std::optional<Color>(std::string_view)>> colorLookup;

std::vector<float> Numbers(const Data& data, size_t least, size_t most) {
    const auto numbers = ReadAs<std::vector<float>>(data);
    if (numbers.size() < least || numbers.size() > most) data.Fail(fmt::format("expected {} numbers", most));
    return numbers;
}

std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char c : name) {
        if (c != '_' && c != '-') folded += static_cast<char>(std::tolower(c));
    }
    return folded;
}

template <class List>
std::string NamesOf(const List& list) {
    std::string names;
    for (const auto& item : list) names.append(names.empty() ? "" : ", ").append(item.name);
    return names;
}

}  // namespace

Ref<Object> ReadContext::Resolve(const Data& name, Accepts, const std::type_info& wanted) const {
    name.Fail(fmt::format("there is no {} '{}'", TypeName(wanted), name.Text()));
}

void ReadContext::SetColorLookup(std::function<std::optional<Color>(std::string_view)> lookup) {
    *colorLookup = std::move(lookup);
}

Fields& Fields::Add(Field field) {
    fields_.push_back(std::move(field));
    return *this;
}

Fields& Fields::AddMethod(std::string_view name, BoundMethod method) {
    methods_.emplace_back(name, std::move(method));
    return *this;
}

Fields& Fields::AfterRead(std::function<void(const Data&)> check) {
    checks_.push_back(std::move(check));
    return *this;
}

void Fields::Read(const Data& data, const ReadContext& context) const {
    if (data.IsMap()) {
        for (const auto& [name, value] : data.Entries()) {
            const auto field =
                std::find_if(fields_.begin(), fields_.end(), [&name = name](const Field& f) { return f.name == name; });
            if (field == fields_.end())
                value.Fail(fmt::format("unknown field '{}' (known: {})", name, NamesOf(fields_)));
            field->read(value, field->value, context);
        }
    } else if (!data.IsNull()) {
        if (fields_.empty()) data.Fail("this takes no value");
        fields_.front().read(data, fields_.front().value, context);
    }
    for (const auto& check : checks_) check(data);
}

void Fields::CopyTo(const Fields& other, const CopyMap& copies) const {
    for (size_t i = 0; i < fields_.size(); ++i) fields_[i].copy(fields_[i].value, other.fields_.at(i).value);
    other.Remap(copies);
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : fields_) field.remap(field.value, copies);
}

Fields::BoundMethod Fields::FindMethod(std::string_view name) const {
    for (const auto& [methodName, method] : methods_) {
        if (methodName == name) return method;
    }
    return nullptr;
}

Ref<Object> CopyOf(Object* original, const CopyMap& copies) {
    const auto copy = copies.find(original);
    return copy == copies.end() ? nullptr : copy->second;
}

void ReadValue(const Data& data, bool& value, const ReadContext&) { value = data.Bool(); }
void ReadValue(const Data& data, int64_t& value, const ReadContext&) { value = data.Integer(); }
void ReadValue(const Data& data, float& value, const ReadContext&) { value = static_cast<float>(data.Number()); }
void ReadValue(const Data& data, double& value, const ReadContext&) { value = data.Number(); }
void ReadValue(const Data& data, std::string& value, const ReadContext&) { value = data.Text(); }
void ReadValue(const Data& data, Data& value, const ReadContext&) { value = data; }

void ReadValue(const Data& data, int& value, const ReadContext&) {
    if (!std::in_range<int>(data.Integer())) data.Fail(fmt::format("{} is out of range", data.Text()));
    value = static_cast<int>(data.Integer());
}

void ReadValue(const Data& data, Vec2& value, const ReadContext&) {
    const auto n = Numbers(data, 1, 2);
    value = {n.front(), n.back()};
}

void ReadValue(const Data& data, Vec3& value, const ReadContext&) {
    const auto n = Numbers(data, 1, 3);
    value = n.size() == 1 ? Vec3::All(n[0]) : Vec3{n[0], n[1], n.size() == 3 ? n[2] : value.z};
}

void ReadValue(const Data& data, Quaternion& value, const ReadContext&) {
    value = Quaternion::Euler(data.IsScalar() ? Vec3{0, 0, ReadAs<float>(data)} : ReadAs<Vec3>(data));
}

void ReadValue(const Data& data, Rect& value, const ReadContext&) {
    const auto n = Numbers(data, 4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void ReadValue(const Data& data, Color& value, const ReadContext&) {
    if (data.IsList() && data.Items().size() == 2) {
        value = ReadAs<Color>(data.Items()[0]).WithAlpha(ReadAs<float>(data.Items()[1]));
        return;
    }
    auto color = Color::FromHex(data.Text());
    if (!color && *colorLookup) color = (*colorLookup)(data.Text());
    if (!color) data.Fail(fmt::format("unknown colour '{}' (a \"#rrggbb\" needs its quotes)", data.Text()));
    value = *color;
}

long long ReadEnum(const Data& data, const EnumTable& table) {
    if (const auto exact = table.ValueOf(data.Text())) return *exact;
    for (const auto& member : table.Members()) {
        if (Folded(member.name) == Folded(data.Text())) return member.value;
    }
    data.Fail(fmt::format("unknown {} '{}' (known: {})", table.TypeName(), data.Text(), NamesOf(table.Members())));
}

}  // namespace Vantrel
