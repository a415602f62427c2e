// The finder's packed copies of the store: one entry a character in store order
// (Nodes), and the tree of child groups the walk prefers (Tree).
#include "engine/WordFinderTree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

// The tree holds, for each character the walk can reach, the children it can visit: the
// letters among the skip-link children that Nodes lists as children. Where a sibling
// group's letters do not strictly ascend, or a skip link leaves its group, the walk's
// jump past the last fitting letter would pass a different set, so no tree is made.
bool DeriveTree(const LexiconStore &lex, WordFinderState &f) {
  const int n = lex.Count();
  f.Tree.clear();
  f.Tree.reserve(static_cast<std::size_t>(n) + 1);
  f.Tree.emplace_back();
  f.TreeHead.fill(0);
  const auto next = [&](int k) { return lex.LexiconNext[static_cast<std::size_t>(k)]; };
  const auto nodeAt = [&](int k) -> const FinderNode & { return f.Nodes[static_cast<std::size_t>(k)]; };
  // Characters whose children are still to place: store index, tree index, walk depth.
  struct Pending {
    int store;
    int tree;
    int depth;
  };
  std::vector<Pending> pending;
  std::vector<std::pair<int, unsigned>> children;
  for (int c = 0; c < 256; ++c) {
    const int head = lex.LexiconFirstIndex[static_cast<std::size_t>(c)];
    if (head <= 0 || head > n || next(head) <= head || nodeAt(head).Kind() >= 26) continue;
    f.TreeHead[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(f.Tree.size());
    f.Tree.push_back({0, nodeAt(head).Bits & (1u << 31)});
    pending.push_back({head, static_cast<int>(f.Tree.size()) - 1, 1});
    while (!pending.empty()) {
      const Pending p = pending.back();
      pending.pop_back();
      // The walk never goes below MaxWordLength letters.
      if (p.depth >= MaxWordLength) continue;
      const int end = next(p.store);
      const std::uint32_t listed = nodeAt(p.store).ChildLetters();
      children.clear();
      unsigned previous = 0;
      bool first = true;
      for (int k = p.store + 1; k < end; k = next(k)) {
        if (k > n || next(k) <= k || next(k) > end) return false;
        const unsigned kind = nodeAt(k).Kind();
        if (kind >= 26) continue;
        if (!first && kind <= previous) return false;
        first = false;
        previous = kind;
        if ((listed >> kind & 1u) != 0) children.emplace_back(k, kind);
      }
      std::uint32_t letters = 0;
      const auto firstChild = static_cast<std::int32_t>(f.Tree.size());
      for (const auto &[k, kind] : children) {
        letters |= 1u << kind;
        f.Tree.push_back({0, nodeAt(k).Bits & (1u << 31)});
      }
      FinderTreeNode &parent = f.Tree[static_cast<std::size_t>(p.tree)];
      parent.FirstChild = firstChild;
      parent.Bits |= letters;
      // Depth first, first letter first, so a group sits close to its parent's.
      for (std::size_t i = children.size(); i-- > 0;)
        pending.push_back({children[i].first, firstChild + static_cast<int>(i), p.depth + 1});
    }
  }
  return true;
}

// Letters whose words below are the same share one child group, bottom up: the walk
// reads a letter's word end and children and nothing of its parents, so it visits the
// same letters in the same order over a tree a fraction of the size, one that mostly
// stays in the processor's cache.
void ShareEqualGroups(WordFinderState &f) {
  const std::vector<FinderTreeNode> &tree = f.Tree;
  // The shared group of each letter's children (0: none).
  std::vector<std::int32_t> groupOf(tree.size(), 0);
  std::vector<FinderTreeNode> shared(1);
  std::unordered_multimap<std::uint64_t, std::int32_t> byContent;
  std::vector<FinderTreeNode> group;
  const auto entryOf = [&](std::size_t i) { return FinderTreeNode{groupOf[i], tree[i].Bits}; };
  // Children follow their parent, so from the last letter back every child is done first.
  for (std::size_t i = tree.size(); i-- > 1;) {
    const auto count = static_cast<std::size_t>(__builtin_popcount(tree[i].ChildLetters()));
    if (count == 0) continue;
    group.clear();
    std::uint64_t hash = count;
    for (std::size_t c = 0; c < count; ++c) {
      const FinderTreeNode entry = entryOf(static_cast<std::size_t>(tree[i].FirstChild) + c);
      group.push_back(entry);
      hash = (hash ^ static_cast<std::uint32_t>(entry.FirstChild)) * 0x100000001b3ull;
      hash = (hash ^ entry.Bits) * 0x100000001b3ull;
    }
    std::int32_t found = 0;
    for (auto [at, end] = byContent.equal_range(hash); at != end && found == 0; ++at) {
      const auto first = static_cast<std::size_t>(at->second);
      bool same = first + count <= shared.size();
      for (std::size_t c = 0; same && c < count; ++c)
        same = shared[first + c].FirstChild == group[c].FirstChild && shared[first + c].Bits == group[c].Bits;
      // A shared group is known by its first entry; its length by its parent's letters.
      if (same) found = at->second;
    }
    if (found == 0) {
      found = static_cast<std::int32_t>(shared.size());
      shared.insert(shared.end(), group.begin(), group.end());
      byContent.emplace(hash, found);
    }
    groupOf[i] = found;
  }
  for (std::int32_t &head : f.TreeHead) {
    if (head == 0) continue;
    shared.push_back(entryOf(static_cast<std::size_t>(head)));
    head = static_cast<std::int32_t>(shared.size()) - 1;
  }
  f.Tree = std::move(shared);
}

}  // namespace

void DeriveFinderTables(const LexiconStore &lex, WordFinderState &f) {
  if (f.NodesRevision == lex.Revision() && f.NodesStoreSize == lex.LexiconChars.size()) return;
  DeriveNodes(lex, f);
  f.TreeUsable = DeriveTree(lex, f);
  if (f.TreeUsable) {
    ShareEqualGroups(f);
    f.Nodes.clear();
    f.Nodes.shrink_to_fit();
  } else {
    f.Tree.clear();
    f.Tree.shrink_to_fit();
    f.TreeHead.fill(0);
  }
  f.NodesRevision = lex.Revision();
  f.NodesStoreSize = lex.LexiconChars.size();
}

}  // namespace vorpane
