#pragma once

#include <vector>

// A node of a tree to lay out: its children from left to right, and how far it reaches to
// the left and to the right of its own x.
struct TidyNode {
    std::vector<int> children;
    double leftExtent = 0;
    double rightExtent = 0;
};

// The x of every node in a tidy drawing of the tree below root (Walker's algorithm with
// Buchheim's improvement, linear time): nodes of one depth at least gap apart, a parent
// centred over its first and last child, subtrees never overlapping and pushed apart as
// little as that allows, smaller subtrees between two large ones spread evenly. Nodes that
// are not below root keep x 0.
std::vector<double> tidyTreeX(const std::vector<TidyNode>& nodes, int root, double gap);
