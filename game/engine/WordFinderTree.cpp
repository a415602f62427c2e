// The finder's packed copies of the store: one entry a character in store order
// (Nodes), and the tree of child groups the walk prefers (Tree).
#include "engine/GameScratch.h"
#include "engine/WordFinderTree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vorpane {

namespace {

unsigned LetterKind(unsigned char c) {
  const unsigned kind = static_cast<unsigned>(c) - 'A';
  return kind < 26 ? kind : FinderNode::kNotALetter;
}

void DeriveNodes(const LexiconStore &lex, WordFinderState &f) {
  const int n = lex.Count();
  f.Nodes.assign(lex.LexiconChars.size(), FinderNode{});
  // lastAt[d]: the latest character at depth d, the parent of the next one at d + 1.
  std::array<int, MaxWordLength + 2> lastAt{};
  for (int k = 1; k <= n; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const unsigned kind = LetterKind(lex.LexiconChars[at]);
    FinderNode &node = f.Nodes[at];
    node.Next = lex.LexiconNext[at];
    node.Bits = kind << 26;
    if (lex.LexiconWordEnd[at] != 0) node.Bits |= 1u << 31;
    const int d = lex.LexiconDepth[at];
    if (d < 1 || d > MaxWordLength) continue;
    lastAt[static_cast<std::size_t>(d)] = k;
    if (d > 1 && kind < 26 && lastAt[static_cast<std::size_t>(d - 1)] != 0)
      f.Nodes[static_cast<std::size_t>(lastAt[static_cast<std::size_t>(d - 1)])].Bits |= 1u << kind;
  }
}

std::uint64_t GroupHash(const FinderTreeNode *group, std::size_t count) {
  std::uint64_t hash = count;
  for (std::size_t c = 0; c < count; ++c) {
    hash = (hash ^ static_cast<std::uint32_t>(group[c].FirstChild)) * 0x100000001b3ull;
    hash = (hash ^ group[c].Bits) * 0x9E3779B97F4A7C15ull;
  }
  return hash ^ (hash >> 29);
}

// Child groups already in the tree, found by content: open addressing over their first
// entries, kept at most half full and small enough to stay in the cache.
class GroupTable {
 public:
  // The slot of the group of tree equal to group[0, count) (counts: each group's length
  // by its first entry), or the empty slot where it belongs.
  std::int32_t *Find(const std::vector<FinderTreeNode> &tree, const std::vector<std::uint8_t> &counts,
                     const FinderTreeNode *group, std::size_t count) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = GroupHash(group, count) & mask;; at = (at + 1) & mask) {
      std::int32_t &slot = slots_[at];
      if (slot == 0) return &slot;
      const auto first = static_cast<std::size_t>(slot);
      if (counts[first] != count) continue;
      bool same = true;
      for (std::size_t c = 0; same && c < count; ++c)
        same = tree[first + c].FirstChild == group[c].FirstChild && tree[first + c].Bits == group[c].Bits;
      if (same) return &slot;
    }
  }
  // Called after a new group went into an empty slot.
  void Added(const std::vector<FinderTreeNode> &tree, const std::vector<std::uint8_t> &counts) {
    if (2 * ++used_ <= slots_.size()) return;
    std::vector<std::int32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::int32_t first : old) {
      if (first == 0) continue;
      const auto at0 = static_cast<std::size_t>(first);
      std::size_t at = GroupHash(&tree[at0], counts[at0]) & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = first;
    }
  }

 private:
  std::vector<std::int32_t> slots_ = std::vector<std::int32_t>(4096, 0);
  std::size_t used_ = 0;
};

// The tree, made in one pass from the last character back (a character's children
// follow it). Each character becomes an entry: its word end, the letters of its
// children, and their group, where letters whose words below are the same share one
// group. The walk reads a letter's word end and children and nothing of its parents,
// so it visits the same letters in the same order as over the store, over a tree a
// fraction of the size that mostly stays in the processor's cache.
//
// The store walk visits the skip-link children whose letters Nodes (from the depths)
// lists and, past the last letter that fits, jumps to the group's end. The tree gives
// the same only if every group's skip links stay inside it and ascend, its letters
// strictly ascend, and each child is one deeper than its parent within 1..MaxWordLength
// (the depths then list exactly the skip-link children). Otherwise there is no tree.
bool DeriveTree(const LexiconStore &lex, WordFinderState &f) {
  const int n = lex.Count();
  f.Tree.assign(1, FinderTreeNode{});
  f.TreeHead.fill(0);
  // Entries of characters done whose parent is not, by depth (store index, entry): going
  // back, a character's children are exactly those one deeper, the first on top.
  std::array<std::vector<std::pair<int, FinderTreeNode>>, MaxWordLength + 2> waiting;
  std::vector<std::uint8_t> counts(1, 0);
  GroupTable table;
  std::array<FinderTreeNode, 26> group{};
  const auto next = [&](int k) { return lex.LexiconNext[static_cast<std::size_t>(k)]; };
  const auto depth = [&](int k) { return static_cast<int>(lex.LexiconDepth[static_cast<std::size_t>(k)]); };
  for (int k = n; k >= 1; --k) {
    const int d = depth(k);
    if (d < 1 || d > MaxWordLength) return false;
    auto &children = waiting[static_cast<std::size_t>(d + 1)];
    const int end = next(k);
    std::size_t count = 0;
    std::uint32_t letters = 0;
    for (int c = k + 1; c < end; c = next(c)) {
      if (c > n || next(c) <= c || next(c) > end || depth(c) != d + 1) return false;
      if (children.empty() || children.back().first != c) return false;
      const FinderTreeNode child = children.back().second;
      children.pop_back();
      const unsigned kind = LetterKind(lex.LexiconChars[static_cast<std::size_t>(c)]);
      if (kind >= 26) continue;
      if ((letters >> kind) != 0) return false;  // not above every earlier letter
      letters |= 1u << kind;
      group[count++] = child;
    }
    // One deeper yet not a child: the depths and the skip links disagree, which matters
    // only below a letter (the walk never passes any other character).
    if (!children.empty()) {
      if (LetterKind(lex.LexiconChars[static_cast<std::size_t>(k)]) < 26) return false;
      children.clear();
    }
    std::int32_t first = 0;
    if (count != 0) {
      std::int32_t *slot = table.Find(f.Tree, counts, group.data(), count);
      first = *slot;
      if (first == 0) {
        first = static_cast<std::int32_t>(f.Tree.size());
        *slot = first;
        for (std::size_t c = 0; c < count; ++c) f.Tree.push_back(group[c]);
        counts.resize(f.Tree.size(), 0);
        counts[static_cast<std::size_t>(first)] = static_cast<std::uint8_t>(count);
        table.Added(f.Tree, counts);
      }
    }
    const std::uint32_t wordEnd = lex.LexiconWordEnd[static_cast<std::size_t>(k)] != 0 ? 1u << 31 : 0;
    waiting[static_cast<std::size_t>(d)].push_back({k, FinderTreeNode{first, letters | wordEnd}});
  }
  for (std::size_t c = 0; c < f.TreeHead.size(); ++c) {
    const int head = lex.LexiconFirstIndex[c];
    if (head <= 0 || head > n || next(head) <= head) continue;
    if (depth(head) != 1) return false;
    if (LetterKind(lex.LexiconChars[static_cast<std::size_t>(head)]) >= 26) continue;
    for (const auto &[k, entry] : waiting[1]) {
      if (k != head) continue;
      f.TreeHead[c] = static_cast<std::int32_t>(f.Tree.size());
      f.Tree.push_back(entry);
    }
  }
  return true;
}

// Lays the groups out again in the order the walk first reaches them, depth first from
// each head with the first letter's group next to its parent's, so that the walk reads
// along the tree rather than all over it. Groups no head reaches are left out.
void LayOutForTheWalk(WordFinderState &f) {
  const std::vector<FinderTreeNode> &old = f.Tree;
  std::vector<std::int32_t> moved(old.size(), 0);  // a group's new first entry, by its old one
  std::vector<FinderTreeNode> tree(1);
  tree.reserve(old.size());
  struct Group {
    std::int32_t first;
    std::size_t count;
  };
  std::vector<Group> pending;
  const auto place = [&](Group group) {
    const auto at = static_cast<std::size_t>(group.first);
    if (moved[at] != 0) return;
    moved[at] = static_cast<std::int32_t>(tree.size());
    tree.insert(tree.end(), old.begin() + group.first, old.begin() + group.first + static_cast<std::ptrdiff_t>(group.count));
    for (std::size_t c = group.count; c-- > 0;) {
      const FinderTreeNode &entry = old[at + c];
      if (entry.FirstChild != 0)
        pending.push_back({entry.FirstChild, static_cast<std::size_t>(__builtin_popcount(entry.ChildLetters()))});
    }
  };
  for (std::int32_t &head : f.TreeHead) {
    if (head == 0) continue;
    place({head, 1});
    while (!pending.empty()) {
      const Group group = pending.back();
      pending.pop_back();
      place(group);
    }
    head = moved[static_cast<std::size_t>(head)];
  }
  for (std::size_t i = 1; i < tree.size(); ++i)
    tree[i].FirstChild = moved[static_cast<std::size_t>(tree[i].FirstChild)];
  f.Tree = std::move(tree);
}

}  // namespace

void DeriveFinderTables(const LexiconStore &lex, WordFinderState &f) {
  if (f.NodesRevision == lex.Revision() && f.NodesStoreSize == lex.LexiconChars.size()) return;
  f.TreeUsable = DeriveTree(lex, f);
  if (f.TreeUsable) {
    LayOutForTheWalk(f);
    f.Nodes.clear();
    f.Nodes.shrink_to_fit();
  } else {
    f.Tree.clear();
    f.Tree.shrink_to_fit();
    f.TreeHead.fill(0);
    DeriveNodes(lex, f);
  }
  f.NodesRevision = lex.Revision();
  f.NodesStoreSize = lex.LexiconChars.size();
}

}  // namespace vorpane
