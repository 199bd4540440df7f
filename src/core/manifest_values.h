#pragma once
// Reading and checking the values of the resource manifests. Each check that fails is fatal
// with a message quoting the value.
#include <string>

namespace manifest {
// TRUE, FALSE or empty in any case; anything else is fatal with `message` + text.
bool TrueFalse(const std::string& text, const std::string& message);
// As TrueFalse, and also "1" and "0".
bool TrueFalseOrDigit(const std::string& text, bool defaultValue, const std::string& message);
// The four flag words in any case, or an integer (a word that is not a number reads as 0);
// empty gives -1.
int ImageFlags(const std::string& text);
}  // namespace manifest
