#pragma once

#include <QString>
#include <string>

// The core's texts are single-byte Windows-1252; Qt's are Unicode. These two
// are the only crossing.
QString FromSingleByte(const std::string& text);
// Characters without a single-byte form become '?'; CR LF and LF stay.
std::string ToSingleByte(const QString& text);
