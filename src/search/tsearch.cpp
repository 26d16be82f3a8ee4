// Finding and inserting keys in an unbalanced binary search tree.
#include <search.h>
#include <stdlib.h>

#include "search/tree.h"
#include "support/export.h"

using search::Node;

extern "C" void* _tsearch(const void* key, void** rootp,
                          int (*compar)(const void*, const void*)) {
  if (!rootp) return nullptr;
  // link addresses the pointer followed last, so the store at the end hooks the new node under its
  // parent, or into *rootp when the tree is empty.
  Node** link = reinterpret_cast<Node**>(rootp);
  while (Node* n = *link) {
    int c = compar(key, n->key);
    if (c == 0) return n;
    link = c < 0 ? &n->left : &n->right;
  }
  // Nothing is linked yet, so a failed malloc leaves the tree as it was.
  auto* n = static_cast<Node*>(malloc(sizeof(Node)));
  if (!n) return nullptr;
  *n = Node{key, nullptr, nullptr};
  *link = n;
  return n;
}
AMBER_WEAK_ALIAS(_tsearch, tsearch);

// An empty tree and an absent key both give null.
extern "C" void* _tfind(const void* key, void* const* rootp,
                        int (*compar)(const void*, const void*)) {
  if (!rootp) return nullptr;
  Node* n = static_cast<Node*>(*rootp);
  while (n) {
    int c = compar(key, n->key);
    if (c == 0) return n;
    n = c < 0 ? n->left : n->right;
  }
  return nullptr;
}
AMBER_WEAK_ALIAS(_tfind, tfind);
