// Memory for the nodes of the line list. A node is never freed, so nodes are
// cut one after another from blocks: no allocator header per node, and the
// pages of a block are touched in order. The blocks grow from a small first
// one to large ones of huge pages (where the system grants them) as the list
// grows long.
#pragma once
#include "selector/list/line_list.h"

// Room for one more node, its fields not set; null when not even one node's
// worth of memory can be had. When a block cannot be had, smaller ones are
// asked for, halving down to a single node.
LineNode* take_node_memory();

// Gives every block back; the nodes in them are gone.
void release_node_slabs();
