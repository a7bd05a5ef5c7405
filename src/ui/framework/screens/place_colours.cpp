/*
 * Maps a finishing place to its pair of text and image colours; zero, negative places and those
 * past third share the default grey.
 */
#include "ui/framework/screens/place_colours.h"

namespace Vantrel {

PlaceColours ColoursForPlace(int place) {
    switch (place) {
        case 1: return {Color::Bytes(255, 223, 96), Color::Bytes(255, 186, 0)};
        case 2: return {Color::Bytes(185, 220, 255), Color::Bytes(175, 200, 255)};
        case 3: return {Color::Bytes(255, 140, 16), Color::Bytes(191, 80, 31)};
        default: return {Color::Bytes(180, 180, 180), Color::Bytes(120, 120, 120)};
    }
}

}  // namespace Vantrel
