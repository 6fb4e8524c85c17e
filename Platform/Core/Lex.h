#pragma once
// Strict parsing of numbers and booleans from text (config values, command
// lines, documents).
//
// Numbers: surrounding ASCII white space is allowed; otherwise the whole text
// must be a decimal number (optional sign, digits; for floating point also a
// fraction and an exponent). Hex, "inf" and "nan" are refused. A well-formed
// number out of the target's range saturates to its nearest limit (underflow
// gives 0). The result tells whether the text was a number; Out is untouched
// when it was not.

#include <cstdint>
#include <string_view>

bool LexTryParseString(int32_t& Out, std::string_view Text);
bool LexTryParseString(int64_t& Out, std::string_view Text);
bool LexTryParseString(float& Out, std::string_view Text);
bool LexTryParseString(double& Out, std::string_view Text);

// The engine's reading of a boolean: "true", "yes", "on" (any case) are true;
// "false", "no", "off" are false; otherwise a whole number is true when not zero;
// anything else is false.
bool LexToBool(std::string_view Text);
