// Visiting every node of a binary search tree, depth first.
#include <search.h>

#include "search/tree.h"
#include "support/export.h"

using search::Node;

namespace {

using Action = void (*)(const void*, VISIT, int);

// Recursion goes as deep as the tree is high: keys inserted in sorted order form a chain, one
// frame per node.
void walk(const Node* n, Action action, int level) {
  if (!n->left && !n->right) {
    action(n, leaf, level);
    return;
  }
  action(n, preorder, level);
  if (n->left) walk(n->left, action, level + 1);
  // Falls between the subtrees, so acting on just postorder and leaf visits meets keys in
  // ascending order.
  action(n, postorder, level);
  if (n->right) walk(n->right, action, level + 1);
  action(n, endorder, level);
}

}  // namespace

extern "C" void _twalk(const void* root, void (*action)(const void*, VISIT, int)) {
  if (root && action) walk(static_cast<const Node*>(root), action, 0);
}
AMBER_WEAK_ALIAS(_twalk, twalk);
