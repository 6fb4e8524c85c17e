#pragma once
// Numbers and booleans from text: strict parsing (config values, command
// lines, documents) and the lenient reading of a leading number (text fields,
// console arguments).
//
//   int32_t Width = 0;
//   if (!LexTryParseString(Width, "1920")) ...   // the whole text must be a number
//   float Angle; LexFromString(Angle, "2.5 deg");  // 2.5: the rest is ignored
//
// The number grammar: an optional sign and decimal digits; for floating point
// also a "." with digits and an exponent ("e" or "E", optional sign, digits),
// with at least one digit before the exponent. Hex, "inf" and "nan" are not
// numbers. A number out of the target's range saturates to its nearest limit
// (underflow gives 0); nothing ever overflows or gives a non-finite value.

#include <cstdint>
#include <string_view>

// Strict: ASCII white space around the number is allowed, nothing else. The
// result tells whether the text was a number; Out is untouched when it was not.
bool LexTryParseString(int32_t& Out, std::string_view Text);
bool LexTryParseString(int64_t& Out, std::string_view Text);
bool LexTryParseString(float& Out, std::string_view Text);
bool LexTryParseString(double& Out, std::string_view Text);

// Leading, as the C runtime reads a number (atoi, atof) but saturating: white
// space is skipped, the longest number at the start is read and the rest is
// ignored ("12px" is 12, "1e" is 1, "0x1A" is 0); 0 when the text does not
// begin with a number. A float is read as a double, then narrowed.
void LexFromString(int32_t& Out, std::string_view Text);
void LexFromString(int64_t& Out, std::string_view Text);
void LexFromString(float& Out, std::string_view Text);
void LexFromString(double& Out, std::string_view Text);

// The engine's reading of a boolean: "true", "yes", "on" (any case) are true;
// "false", "no", "off" are false; otherwise a whole number is true when not zero;
// anything else is false.
bool LexToBool(std::string_view Text);
