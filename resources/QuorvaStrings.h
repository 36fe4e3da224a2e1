// The main program's string table: every text the user sees that is not a fixed literal of a
// window, found by its number. Menu texts live in QuorvaMenu; pictures in pictures/.
#pragma once

namespace quorvane {

// The text of string `number`, or nullptr when the table has none.
const char* QuorvaString(int number);

// The text of string `number`, or an empty text, for callers that show whatever there is.
const char* QuorvaStringOrEmpty(int number);

} // namespace quorvane
