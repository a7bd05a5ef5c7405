/*
 * Reading turns each entry of a sheet into a family of sprites: it starts as one unnamed sprite
 * holding the entry's "vars", and each table of variants multiplies it. A sprite carries its name,
 * its variables and a pointer to a copy of the entry that the family shares. Nothing is
 * substituted until `Definition` walks that entry, so an unknown variable shows up there and not
 * while the sheet is read.
 */
#include "platform/render/art/sheet.h"

#include <fmt/core.h>

#include <cctype>

namespace Vantrel {
namespace {

/// Replaces each "$name". A value that is nothing else can become a list or a map; a lone "$" stays.
Data FilledText(const Data& scalar, const Data& variables) {
    const std::string& text = scalar.Text();
    std::string filled;
    for (size_t i = 0; i < text.size();) {
        // Names are letters only: "$suit2" looks up "suit" and keeps the 2. The null that ends the
        // string stops this loop.
        size_t end = i + 1;
        while (text[i] == '$' && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        if (end == i + 1) {
            filled += text[i++];
            continue;
        }
        const std::string name = text.substr(i + 1, end - i - 1);
        const Data* value = variables.Find(name);
        if (!value) scalar.Fail(fmt::format("unknown variable '{}'", name));
        if (i == 0 && end == text.size()) return *value;
        filled += value->Text();
        i = end;
    }
    return {filled, scalar};
}

Data Filled(const Data& data, const Data& variables) {
    if (data.IsScalar()) return FilledText(data, variables);
    Data filled(data.IsMap() ? Data::Kind::Map : data.IsList() ? Data::Kind::List : Data::Kind::Null, data);
    if (data.IsList()) {
        for (const Data& item : data.Items()) filled.Append(Filled(item, variables));
    } else {
        for (const auto& [key, value] : data.Entries()) {
            // Dropped at every depth, not only at the top of a sprite.
            if (key != "vars" && key != "variants") filled.Set(key, Filled(value, variables));
        }
    }
    return filled;
}

/// Every sprite of `sprites` in every variant of one table.
std::vector<SheetSprite> Crossed(const std::vector<SheetSprite>& sprites, const Data& table) {
    // Tables {a, b} and then {c, d} give ac, ad, bc and bd. An empty table leaves no sprites.
    std::vector<SheetSprite> crossed;
    for (const SheetSprite& sprite : sprites) {
        for (const auto& [name, variables] : table.Entries()) {
            SheetSprite& variant = crossed.emplace_back(sprite);
            variant.name += name;
            variant.variables.Set("variant", Data(variant.name, variables));
            for (const auto& [key, value] : variables.Entries()) variant.variables.Set(key, value);
        }
    }
    return crossed;
}

}  // namespace

Data SheetSprite::Definition() const { return Filled(*pattern, variables); }

std::vector<SheetSprite> ReadSheet(const Data& sheet) {
    std::vector<SheetSprite> all;
    for (const auto& [name, pattern] : sheet.Entries()) {
        const Data* defaults = pattern.Find("vars");
        std::vector<SheetSprite> family{{"", std::make_shared<Data>(pattern), defaults ? *defaults : Data()}};
        if (const Data* variants = pattern.Find("variants")) {
            for (const Data& table : variants->IsList() ? variants->Items() : std::vector{*variants})
                family = Crossed(family, table);
        }
        const size_t place = name.find('$');
        for (SheetSprite& sprite : family) {
            if (place != name.npos) {
                // Only the first "$" is replaced: "card$_back" with variant "red" becomes
                // "cardred_back", and without variants "card_back".
                sprite.name = std::string(name).replace(place, 1, sprite.name);
            } else {
                sprite.name = sprite.name.empty() ? name : name + "_" + sprite.name;
            }
            all.push_back(std::move(sprite));
        }
    }
    return all;
}

}  // namespace Vantrel
