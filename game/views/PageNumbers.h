// The notebook's pages, numbered as its tabs. The tile bag's number, 8, lives with the
// display port (TileBagPage), since the engine itself shows that page.
#pragma once

namespace vorpane {

constexpr int SummaryPageNumber = 1;  // the seats' pages are 2 to 5
constexpr int DictionaryPageNumber = 6;
constexpr int OptionsPageNumber = 7;
constexpr int ToolsPageNumber = 9;

}  // namespace vorpane
