// The statements of the reader in the two modes of the JSON model: read
// mode takes each value from the model and writes the statement as one line
// of canonical keyword text; record mode puts the values just read from the
// text at their places in the model. Called by the statement readers of
// input/input_text.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "input/input_text.h"

namespace ravok {

struct RunState;

// Read mode: fills the slots from the model and writes the line. False
// after an error (Input Data Errors 38, 39, 41, 42).
bool Read_Model_Statement(RunState& state, std::string_view what, const ValueSlot* slots,
                          std::size_t count);
// Record mode: records the values the slots hold. False after Error 42 (a
// text that is not UTF-8).
bool Record_Statement(RunState& state, const ValueSlot* slots, std::size_t count);

// A whole text line: read mode takes it from member `name` and writes it;
// record mode records `text` there.
bool Read_Model_Line(RunState& state, std::string_view what, std::string_view name,
                     std::string& line);
bool Record_Line(RunState& state, std::string_view name, std::string_view text);

// A choice line: read mode writes the text of the choice member `name`
// names; record mode records the name of the choice `text` is.
bool Read_Model_Choice(RunState& state, std::string_view what, std::string_view name,
                       const ChoiceList& choices, std::string& text);
bool Record_Choice(RunState& state, std::string_view name, const ChoiceList& choices,
                   std::string_view text);

// A text value as one token of a statement line: quoted ("...", a quote
// inside doubled) when it is empty or holds a blank, a tab, a comma or
// starts with a quote.
std::string Text_Token(std::string_view text);

}  // namespace ravok
