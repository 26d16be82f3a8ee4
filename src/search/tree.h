// The node of the caller-owned binary search trees.
#pragma once

namespace search {

using Compare = int (*)(const void*, const void*);

// The key pointer comes first, so a node's address is also the address of
// its key for the caller.
struct Node {
  const void* key;
  Node* left;
  Node* right;
};
static_assert(sizeof(Node) == 12);
static_assert(__builtin_offsetof(Node, key) == 0);
static_assert(__builtin_offsetof(Node, left) == 4);
static_assert(__builtin_offsetof(Node, right) == 8);

}  // namespace search
