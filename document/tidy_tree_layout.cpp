/*
 * Computes the horizontal position of each node of a tree in two passes over per-node arrays held
 * by Walk. firstWalk goes bottom-up and gives each node a preliminary x relative to its siblings.
 * Through apportion, it pushes a subtree right wherever its left contour comes closer than
 * distance allows to the right contour of the siblings before it. Threads link contour ends so
 * those contours can be followed, and moveSubtree with executeShifts spreads each push over the
 * subtrees in between. secondWalk then adds up the mod offsets from the root down, placing the
 * root at x 0.
 */
#include "document/tidy_tree_layout.h"

#include <cstddef>

namespace {

struct Walk {
    const std::vector<TidyNode>& nodes;
    double gap;
    std::vector<int> parent;
    std::vector<int> number; // position among its siblings
    // prelim is a node's x within its parent's frame, and mod is added to all of its descendants.
    // shift and change hold pushes that wait for executeShifts.
    std::vector<double> prelim, mod, shift, change;
    // thread continues a contour past a leaf. ancestor records from which node's apportion a
    // contour node was last reached.
    std::vector<int> thread, ancestor;
    std::vector<double> x;

    Walk(const std::vector<TidyNode>& n, double g)
        : nodes(n), gap(g), parent(n.size(), -1), number(n.size(), 0), prelim(n.size(), 0),
          mod(n.size(), 0), shift(n.size(), 0), change(n.size(), 0), thread(n.size(), -1),
          ancestor(n.size()), x(n.size(), 0)
    {
        for (std::size_t v = 0; v < n.size(); ++v) {
            ancestor[v] = static_cast<int>(v);
            const auto& children = n[v].children;
            for (std::size_t k = 0; k < children.size(); ++k) {
                parent[static_cast<std::size_t>(children[k])] = static_cast<int>(v);
                number[static_cast<std::size_t>(children[k])] = static_cast<int>(k);
            }
        }
    }

    const std::vector<int>& kids(int v) const
    {
        return nodes[static_cast<std::size_t>(v)].children;
    }

    int leftSibling(int v) const
    {
        const int p = parent[static_cast<std::size_t>(v)];
        const int k = number[static_cast<std::size_t>(v)];
        return p < 0 || k == 0 ? -1 : kids(p)[static_cast<std::size_t>(k - 1)];
    }

    int nextLeft(int v) const
    {
        return kids(v).empty() ? thread[static_cast<std::size_t>(v)] : kids(v).front();
    }

    int nextRight(int v) const
    {
        return kids(v).empty() ? thread[static_cast<std::size_t>(v)] : kids(v).back();
    }

    double distance(int left, int right) const
    {
        // The required spacing between two neighbouring centres: for example, right extent 10, gap
        // 5 and left extent 8 need 23.
        return nodes[static_cast<std::size_t>(left)].rightExtent + gap +
               nodes[static_cast<std::size_t>(right)].leftExtent;
    }

    void moveSubtree(int wl, int wr, double amount)
    {
        const double subtrees =
            number[static_cast<std::size_t>(wr)] - number[static_cast<std::size_t>(wl)];
        // The push is spread out. With wl as child 0, wr as child 3 and amount 6, change is -2 at
        // wr and +2 at wl, so executeShifts moves child 1 by 2 and child 2 by 4, while wr moves
        // the full 6 here.
        change[static_cast<std::size_t>(wr)] -= amount / subtrees;
        shift[static_cast<std::size_t>(wr)] += amount;
        change[static_cast<std::size_t>(wl)] += amount / subtrees;
        prelim[static_cast<std::size_t>(wr)] += amount;
        mod[static_cast<std::size_t>(wr)] += amount;
    }

    void executeShifts(int v)
    {
        double s = 0;
        double c = 0;
        const auto& children = kids(v);
        // Works right to left, so each child takes the pushes recorded on the siblings to its
        // right.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const auto w = static_cast<std::size_t>(*it);
            prelim[w] += s;
            mod[w] += s;
            c += change[w];
            s += shift[w] + c;
        }
    }

    int greatestAncestor(int vim, int v, int defaultAncestor) const
    {
        const int a = ancestor[static_cast<std::size_t>(vim)];
        return parent[static_cast<std::size_t>(a)] == parent[static_cast<std::size_t>(v)]
                   ? a
                   : defaultAncestor;
    }

    int apportion(int v, int defaultAncestor)
    {
        const int w = leftSibling(v);
        if (w < 0)
            return defaultAncestor;
        // vip and vop follow v's left and right contours, vim follows the right contour of the
        // siblings before v, and vom follows the leftmost sibling's left contour. The s values sum
        // mods along each path so positions compare in one frame.
        int vip = v;
        int vop = v;
        int vim = w;
        int vom = kids(parent[static_cast<std::size_t>(v)]).front();
        double sip = mod[static_cast<std::size_t>(vip)];
        double sop = mod[static_cast<std::size_t>(vop)];
        double sim = mod[static_cast<std::size_t>(vim)];
        double som = mod[static_cast<std::size_t>(vom)];
        while (nextRight(vim) >= 0 && nextLeft(vip) >= 0) {
            vim = nextRight(vim);
            vip = nextLeft(vip);
            vom = nextLeft(vom);
            vop = nextRight(vop);
            ancestor[static_cast<std::size_t>(vop)] = v;
            // How far v's contour at this depth must move right: the left neighbour's x, minus v's
            // x, plus the distance the two need.
            const double amount = (prelim[static_cast<std::size_t>(vim)] + sim) -
                                  (prelim[static_cast<std::size_t>(vip)] + sip) +
                                  distance(vim, vip);
            if (amount > 0) {
                moveSubtree(greatestAncestor(vim, v, defaultAncestor), v, amount);
                sip += amount;
                sop += amount;
            }
            sim += mod[static_cast<std::size_t>(vim)];
            sip += mod[static_cast<std::size_t>(vip)];
            som += mod[static_cast<std::size_t>(vom)];
            sop += mod[static_cast<std::size_t>(vop)];
        }
        // When the left part is deeper, v's right contour is threaded onto it, with mod corrected
        // by sim - sop so that sums along the thread stay right.
        if (nextRight(vim) >= 0 && nextRight(vop) < 0) {
            thread[static_cast<std::size_t>(vop)] = nextRight(vim);
            mod[static_cast<std::size_t>(vop)] += sim - sop;
        }
        // When v's subtree is deeper, the leftmost contour is threaded onto it, and v becomes the
        // default ancestor for the next sibling.
        if (nextLeft(vip) >= 0 && nextLeft(vom) < 0) {
            thread[static_cast<std::size_t>(vom)] = nextLeft(vip);
            mod[static_cast<std::size_t>(vom)] += sip - som;
            defaultAncestor = v;
        }
        return defaultAncestor;
    }

    void firstWalk(int v)
    {
        const auto sv = static_cast<std::size_t>(v);
        const int w = leftSibling(v);
        if (kids(v).empty()) {
            // A leaf sits at distance to the right of its left sibling, or at 0 when it is a first
            // child.
            prelim[sv] = w < 0 ? 0 : prelim[static_cast<std::size_t>(w)] + distance(w, v);
            return;
        }
        int defaultAncestor = kids(v).front();
        for (int child : kids(v)) {
            firstWalk(child);
            defaultAncestor = apportion(child, defaultAncestor);
        }
        executeShifts(v);
        const double midpoint = (prelim[static_cast<std::size_t>(kids(v).front())] +
                                 prelim[static_cast<std::size_t>(kids(v).back())]) /
                                2;
        if (w < 0) {
            prelim[sv] = midpoint;
        } else {
            // With a left sibling, the node is placed next to it, and mod records how far its
            // children must move to stay centred under it.
            prelim[sv] = prelim[static_cast<std::size_t>(w)] + distance(w, v);
            mod[sv] = prelim[sv] - midpoint;
        }
    }

    void secondWalk(int v, double m)
    {
        x[static_cast<std::size_t>(v)] = prelim[static_cast<std::size_t>(v)] + m;
        for (int child : kids(v))
            secondWalk(child, m + mod[static_cast<std::size_t>(v)]);
    }
};

} // namespace

std::vector<double> tidyTreeX(const std::vector<TidyNode>& nodes, int root, double gap)
{
    Walk walk(nodes, gap);
    if (root < 0 || static_cast<std::size_t>(root) >= nodes.size())
        return walk.x;
    walk.firstWalk(root);
    walk.secondWalk(root, -walk.prelim[static_cast<std::size_t>(root)]);
    return walk.x;
}
