#pragma once

namespace engine {

/// A letter, a digit, a mark that sits on a letter or joining punctuation such as '_', in any script.
bool IsWordCharacter(char32_t codePoint);

}  // namespace engine
