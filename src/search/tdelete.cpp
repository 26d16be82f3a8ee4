// Removing a key from an unbalanced binary search tree.
#include <search.h>
#include <stdlib.h>

#include "search/tree.h"
#include "support/export.h"

using search::Node;

namespace {

// The subtree that takes the place of q once q is removed.
Node* replacement(Node* q) {
  if (!q->left) return q->right;
  Node* r = q->right;
  if (!r) return q->left;
  if (!r->left) {
    r->left = q->left;
    return r;
  }
  Node* parent = r;
  Node* s = r->left;
  while (s->left) {
    parent = s;
    s = s->left;
  }
  parent->left = s->right;
  s->left = q->left;
  s->right = q->right;
  return s;
}

}  // namespace

// The result is the removed node's parent; for the root, which has none, it
// is the removed root's former address (non-null, not to be dereferenced).
extern "C" void* _tdelete(const void* key, void** rootp,
                          int (*compar)(const void*, const void*)) {
  if (!rootp || !*rootp) return nullptr;
  Node** link = reinterpret_cast<Node**>(rootp);
  Node* parent = *link;
  while (Node* n = *link) {
    int c = compar(key, n->key);
    if (c == 0) {
      *link = replacement(n);
      free(n);
      return parent;
    }
    parent = n;
    link = c < 0 ? &n->left : &n->right;
  }
  return nullptr;
}
AMBER_WEAK_ALIAS(_tdelete, tdelete);
