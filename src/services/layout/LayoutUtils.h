// Places a node against the screen (`to`) or against another node (`on`, `in`, `out`). Nodes are taken to be
// anchored at their centres and to share a parent; sizes are unscaled content sizes.
#pragma once

namespace engine {
class Node;
}

namespace vortle {

class LayoutUtils {
public:
    using Node = engine::Node;

    // Inside the screen. An inset moves away from the edge; a shift moves along it, right or up.
    static void toCentre(Node* node, int dx, int dy);
    static void toCentreTop(Node* node, int inset, int shift);
    static void toCentreRight(Node* node, int inset, int shift);
    static void toCentreBottom(Node* node, int inset, int shift);
    static void toCentreLeft(Node* node, int inset, int shift);
    static void toLeftTop(Node* node, int insetX, int insetY);
    static void toRightTop(Node* node, int insetX, int insetY);
    static void toRightBottom(Node* node, int insetX, int insetY);
    static void toLeftBottom(Node* node, int insetX, int insetY);

    // Centred on a point of the reference's outline, then moved.
    static void onCentreTop(const Node* ref, Node* node, int dx, int dy);
    static void onCentreRight(const Node* ref, Node* node, int dx, int dy);
    static void onCentreBottom(const Node* ref, Node* node, int dx, int dy);
    static void onCentreLeft(const Node* ref, Node* node, int dx, int dy);
    static void onLeftTop(const Node* ref, Node* node, int dx, int dy);
    static void onRightTop(const Node* ref, Node* node, int dx, int dy);
    static void onRightBottom(const Node* ref, Node* node, int dx, int dy);
    static void onLeftBottom(const Node* ref, Node* node, int dx, int dy);

    // Inside the reference.
    static void inCentre(const Node* ref, Node* node, int dx, int dy);
    static void inCentreTop(const Node* ref, Node* node, int inset, int shift);
    static void inCentreRight(const Node* ref, Node* node, int inset, int shift);
    static void inCentreBottom(const Node* ref, Node* node, int inset, int shift);
    static void inCentreLeft(const Node* ref, Node* node, int inset, int shift);
    static void inLeftTop(const Node* ref, Node* node, int insetX, int insetY);
    static void inRightTop(const Node* ref, Node* node, int insetX, int insetY);
    static void inRightBottom(const Node* ref, Node* node, int insetX, int insetY);
    static void inLeftBottom(const Node* ref, Node* node, int insetX, int insetY);

    // Outside the reference, a gap away from its edge.
    static void outCentreTop(const Node* ref, Node* node, int gap, int shift);
    static void outCentreRight(const Node* ref, Node* node, int gap, int shift);
    static void outCentreBottom(const Node* ref, Node* node, int gap, int shift);
    static void outCentreLeft(const Node* ref, Node* node, int gap, int shift);
};

}  // namespace vortle
