// Holds only the sibling game's embedded style text; the editor links it.
namespace vorpane::imaging {
extern const int kSiblingStyleLinked = 1;
}
