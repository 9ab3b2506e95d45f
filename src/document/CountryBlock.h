#pragma once

class CTokenStream;

// The top-level "country = {" block: its first statement must be the tag;
// the country of that tag is created unless the scenario has it already (a
// second block for a tag adds to the first), and reads the rest. A country
// that the scenario header offers as a selectable nation is a major one.
// A block that does not start with a tag ("tag HAS to be first in country")
// or names an unknown tag ("unknown tag") is reported and passed over: its
// fields have no country to go to. 0 once the block's closing brace is
// consumed (or left for the caller to pass over), -1 at the end of the file.
int ReadCountryBlock(CTokenStream& stream);

// Once the whole scenario has been read: every country that the header
// offers as a selectable nation is a major one, also when the header came
// after its block (the saved file puts the header first).
void MarkSelectableNationsMajor();
