#include "engine/core/characters.hpp"

#include <hb.h>

namespace engine {

bool IsWordCharacter(char32_t codePoint) {
    // The shaper already carries the character database that the fonts need, so it answers for the scripts too.
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION: return true;
        default: return false;
    }
}

}  // namespace engine
