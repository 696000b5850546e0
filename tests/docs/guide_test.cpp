// The user's guide (docs/guide) kept true: every input snippet runs with the
// status the guide states, the keyword and OPTIONS tables list exactly what
// the reader recognises, and the host's error message names a heading that
// exists.
//
// Snippets are fenced blocks with the info string
//   ravok-input status=N [base=us|si] [name=us|si]
// A block with base= is a fragment, completed against the block of that
// name by the rule the guide states (docs/guide/README.md): OPTIONS lines
// are added before "END OPTIONS", other sections replace the base's section
// of the same keyword, new sections go before "END".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "input/input_reader.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

const std::string kGuide = std::string(RAVOK_SOURCE_DIR) + "/docs/guide";

// The body holds the lines between the fences, without the fences themselves. The page and line
// serve to locate a snippet in failure messages.
struct Snippet {
  std::string page;
  int line = 0;  // line of the opening fence, 1-based
  std::map<std::string, std::string> attributes;
  std::vector<std::string> body;
};

// Directory iteration has no specified order, so the names are sorted to keep the snippet order
// the same from run to run. Subfolders are not entered.
std::vector<std::string> Guide_Pages() {
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::directory_iterator(kGuide)) {
    if (entry.path().extension() == ".md") pages.push_back(entry.path().filename().string());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Scans each page line by line. An opening fence starts a snippet, the words after it become
// attributes, and the lines up to the closing fence become its body.
std::vector<Snippet> Snippets() {
  const std::string fence = "```ravok-input";
  std::vector<Snippet> snippets;
  for (const std::string& page : Guide_Pages()) {
    const std::vector<std::string> lines = Lines_Of(Read_File(kGuide + "/" + page));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(fence, 0) != 0) continue;
      Snippet snippet{page, static_cast<int>(i + 1), {}, {}};
      std::istringstream words(lines[i].substr(fence.size()));
      std::string word;
      while (words >> word) {
        // A word is split at its first equals sign, so "status=0 base=us" gives status -> 0 and
        // base -> us. A word without one is ignored, and a repeated key keeps its last value.
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) {
          snippet.attributes[word.substr(0, equals)] = word.substr(equals + 1);
        }
      }
      // Advances the outer loop's own index, which ends on the closing fence and is then stepped
      // past it. An unclosed fence takes the rest of the page as its body.
      for (++i; i < lines.size() && lines[i] != "```"; ++i) snippet.body.push_back(lines[i]);
      snippets.push_back(snippet);
    }
  }
  return snippets;
}

// The whole line must equal a keyword. "END OPTIONS" therefore does not count as "END" and stays
// among the lines of its OPTIONS section, where Completed looks for it.
bool Is_Keyword(const std::string& line) {
  if (line == "END") return true;
  for (std::string_view keyword : Section_Keywords()) {
    if (line == keyword) return true;
  }
  return false;
}

struct Section {
  std::string keyword;
  std::vector<std::string> lines;
};

// Cuts lines into sections at keyword lines; lines before the first keyword
// (the format tag) go to a section with an empty keyword.
std::vector<Section> Cut(const std::vector<std::string>& lines) {
  // Starting with one section of empty keyword keeps sections.back() valid for lines that come
  // before any keyword.
  std::vector<Section> sections{{"", {}}};
  for (const std::string& line : lines) {
    if (Is_Keyword(line)) {
      sections.push_back({line, {}});
    } else {
      sections.back().lines.push_back(line);
    }
  }
  return sections;
}

// Works on a cut copy of the base and applies the fragment's sections in order, so a later section
// of the fragment sees what an earlier one changed. The base itself stays unchanged for the next
// fragment.
std::string Completed(const std::vector<std::string>& base, const std::vector<std::string>& part) {
  std::vector<Section> sections = Cut(base);
  for (const Section& piece : Cut(part)) {
    // Lines of the fragment before its first keyword are dropped; the format tag comes from the
    // base.
    if (piece.keyword.empty()) continue;
    auto same = std::find_if(sections.begin(), sections.end(),
                             [&](const Section& s) { return s.keyword == piece.keyword; });
    if (piece.keyword == "OPTIONS" && same != sections.end()) {
      std::vector<std::string>& options = same->lines;
      // Without an "END OPTIONS" line in the base this is options.end(), and the new lines go
      // last.
      auto end_options = std::find(options.begin(), options.end(), "END OPTIONS");
      std::vector<std::string> added;
      for (const std::string& line : piece.lines) {
        // The base already has its closing line, so a copy from the fragment would close the
        // section twice.
        if (line != "END OPTIONS") added.push_back(line);
      }
      options.insert(end_options, added.begin(), added.end());
    } else if (same != sections.end()) {
      // The section keeps its place in the base; its old lines are all discarded.
      same->lines = piece.lines;
    } else {
      auto end = std::find_if(sections.begin(), sections.end(),
                              [](const Section& s) { return s.keyword == "END"; });
      // The insertion invalidates the iterator in same, which is looked up afresh for each piece.
      sections.insert(end, piece);
    }
  }
  std::string text;
  for (const Section& section : sections) {
    // The leading section has no keyword line; writing one would put a blank line before the tag.
    if (!section.keyword.empty()) text += section.keyword + "\n";
    for (const std::string& line : section.lines) text += line + "\n";
  }
  return text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Guide, EverySnippetRunsWithTheStatusTheGuideStates) {
  const std::vector<Snippet> snippets = Snippets();
  std::map<std::string, std::vector<std::string>> bases;
  // The bases are gathered in a pass of their own, so a fragment may stand on an earlier page than
  // the base it names.
  for (const Snippet& s : snippets) {
    if (s.attributes.count("name")) bases[s.attributes.at("name")] = s.body;
  }
  ASSERT_EQ(bases.size(), 2u) << "the guide names the base inputs us and si";
  // Guards against a pass with few or no snippets checked, as after a change of the fence text.
  ASSERT_GT(snippets.size(), 40u) << "the guide's snippets were not found in " << kGuide;
  for (const Snippet& s : snippets) {
    const std::string where = s.page + ":" + std::to_string(s.line);
    ASSERT_TRUE(s.attributes.count("status")) << where << " states no status";
    std::string input;
    if (s.attributes.count("base")) {
      ASSERT_TRUE(bases.count(s.attributes.at("base"))) << where << " names an unknown base";
      input = Completed(bases.at(s.attributes.at("base")), s.body);
    } else {
      ASSERT_FALSE(s.body.empty()) << where;
      EXPECT_EQ(s.body.front(), "RAVOKP10") << where << ": a complete input starts with the tag";
      input = Joined(s.body);
    }
    const RunOutput run = Run_Input(input);
    EXPECT_EQ(run.status, std::stoi(s.attributes.at("status"))) << where << "\n" << input;
  }
}

TEST(Guide, FragmentRuleReplacesAddsAndAppendsOptions) {
  const std::vector<std::string> base = {"RAVOKP10", "OPTIONS", "Units USCS", "END OPTIONS",
                                         "LOADING",  "1",       "a",          "END"};
  const std::string completed =
      Completed(base, {"OPTIONS", "UseLRFD YES", "LOADING", "2", "TIP SHEAR", "0"});
  EXPECT_EQ(completed,
            "RAVOKP10\nOPTIONS\nUnits USCS\nUseLRFD YES\nEND OPTIONS\nLOADING\n2\nTIP SHEAR\n0\n"
            "END\n");
}

// The cells of the table rows between `heading` and the next "## " heading.
std::vector<std::vector<std::string>> Table_Rows(const std::string& page,
                                                 const std::string& heading) {
  const std::vector<std::string> lines = Lines_Of(Read_File(kGuide + "/" + page));
  std::vector<std::vector<std::string>> rows;
  bool inside = false;
  for (const std::string& line : lines) {
    // Each "## " line switches the flag, on for the wanted heading and off for any other. A "### "
    // line leaves it alone, as its third character is not a space.
    if (line.rfind("## ", 0) == 0) inside = line == heading;
    // Requiring a code-font first cell skips a table's title and separator rows.
    if (!inside || line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // Starts after the leading bar, so "| `A` | `b` |" gives the cells " `A` " and " `b` ". Text
    // after the last bar is not kept, and a bar inside code font would split its cell.
    std::size_t start = 1;
    for (std::size_t bar = line.find('|', start); bar != std::string::npos;
         bar = line.find('|', start)) {
      cells.push_back(line.substr(start, bar - start));
      start = bar + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

// The texts in code font of a cell.
std::vector<std::string> Code_Words(const std::string& cell) {
  std::vector<std::string> words;
  std::size_t open = cell.find('`');
  while (open != std::string::npos) {
    const std::size_t close = cell.find('`', open + 1);
    // An unpaired backtick ends the search; the words found so far are kept.
    if (close == std::string::npos) break;
    words.push_back(cell.substr(open + 1, close - open - 1));
    open = cell.find('`', close + 1);
  }
  return words;
}

TEST(Guide, KeywordTableListsEveryKeywordOfTheReader) {
  std::set<std::string> guide;
  for (const auto& row : Table_Rows("input-file.md", "## Keyword sections")) {
    guide.insert(Code_Words(row.at(0)).at(0));
  }
  // "END" is added by hand, as Is_Keyword also tests it apart from Section_Keywords().
  std::set<std::string> reader{"END"};
  for (std::string_view keyword : Section_Keywords()) reader.insert(std::string(keyword));
  // Comparing sets catches a keyword missing on either side, but not a row listed twice.
  EXPECT_EQ(guide, reader);
}

TEST(Guide, OptionsTableListsEveryOptionLineOfTheReader) {
  std::set<std::string> guide;
  for (const auto& row : Table_Rows("input-file.md", "## The OPTIONS section")) {
    const std::string keyword = Code_Words(row.at(0)).at(0);
    const std::vector<std::string> values = Code_Words(row.at(1));
    if (values.empty()) guide.insert(keyword);
    // Each value makes one full option line: `Units` with `USCS` in its second cell gives "Units
    // USCS". A row without code-font values stands for the bare keyword.
    for (const std::string& value : values) guide.insert(keyword + " " + value);
  }
  std::set<std::string> reader;
  for (std::string_view line : Option_Lines()) reader.insert(std::string(line));
  EXPECT_EQ(guide, reader);
}

TEST(Guide, HostMessageNamesAHeadingOfTheErrorsPage) {
  std::set<std::string> anchors;
  for (const std::string& line : Lines_Of(Read_File(kGuide + "/errors.md"))) {
    if (line.rfind("### ", 0) != 0) continue;
    // Builds the anchor from the heading text: "### Runtime error 24" gives "runtime-error-24".
    std::string anchor = line.substr(4);
    std::replace(anchor.begin(), anchor.end(), ' ', '-');
    std::transform(anchor.begin(), anchor.end(), anchor.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    anchors.insert(anchor);
  }
  // Every error status the guide's own snippets produce, and a few others.
  std::set<int> statuses = {133, 155, 199, 209, 210, 221, 296};
  for (const Snippet& s : Snippets()) {
    const int status = std::stoi(s.attributes.at("status"));
    // Leaves out 0 and negative statuses such as -500, a load case without solution, which have no
    // numbered error.
    if (status > 100) statuses.insert(status);
  }
  for (int status : statuses) {
    const std::string kind = status < 200 ? "input-data" : "runtime";
    // The number has no leading zero: 133 gives "input-data-error-33" and 209 gives
    // "runtime-error-9".
    const std::string anchor = kind + "-error-" + std::to_string(status % 100);
    EXPECT_TRUE(anchors.count(anchor)) << "errors.md has no heading for status " << status;
    EXPECT_EQ(host::Guide_Pointer(status, kGuide),
              "User's guide: " + kGuide + "/errors.md#" + anchor);
  }
  // The formula above would make 999 "runtime-error-99", so this fallback is checked apart. Its
  // heading has two hashes and is not among the collected anchors, hence the direct search of the
  // page.
  EXPECT_EQ(host::Guide_Anchor(999), "internal-error");
  EXPECT_NE(Read_File(kGuide + "/errors.md").find("\n## Internal error\n"), std::string::npos);
}

}  // namespace
}  // namespace ravok::test
