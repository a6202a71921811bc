// CPoint, CSize and CRect: the set operations on rectangles (with Windows'
// rules for empty operands), the adjusting members and the operators.
#include <gtest/gtest.h>

#include "platform/afx/CRect.h"

namespace {

struct SetCase {
    CRect a, b;
    BOOL intersects;
    CRect intersection;
    BOOL unites;
    CRect unionRect;
};

TEST(CRectTest, IntersectAndUnionFollowWindowsRulesForEmptyOperands)
{
    const SetCase cases[] = {
        // overlapping
        {{0, 0, 10, 10}, {5, 5, 20, 20}, TRUE, {5, 5, 10, 10}, TRUE, {0, 0, 20, 20}},
        // touching edges do not intersect (right and bottom are exclusive)
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 20, 10}},
        // disjoint
        {{0, 0, 5, 5}, {7, 7, 9, 9}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 9, 9}},
        // an empty operand is ignored by the union and empties the intersection
        {{3, 3, 3, 8}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {20, 20, 15, 25}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 10, 10}},
        // both empty
        {{1, 1, 1, 1}, {5, 5, 2, 2}, FALSE, {0, 0, 0, 0}, FALSE, {0, 0, 0, 0}},
        // containment
        {{0, 0, 100, 50}, {10, 10, 20, 20}, TRUE, {10, 10, 20, 20}, TRUE, {0, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom << " / "
                                        << c.b.left << "," << c.b.top << "," << c.b.right << "," << c.b.bottom);
        CRect r(99, 99, 100, 100);
        EXPECT_EQ(c.intersects, r.IntersectRect(&c.a, &c.b));
        EXPECT_TRUE(r == c.intersection);
        CRect u(99, 99, 100, 100);
        EXPECT_EQ(c.unites, u.UnionRect(&c.a, &c.b));
        EXPECT_TRUE(u == c.unionRect);
        EXPECT_TRUE((c.a & c.b) == c.intersection);
        EXPECT_TRUE((c.a | c.b) == c.unionRect);
    }
}

TEST(CRectTest, IntersectMayWriteIntoAnOperand)
{
    CRect r(0, 0, 10, 10);
    r &= CRect(4, 2, 30, 8);
    EXPECT_TRUE(r == CRect(4, 2, 10, 8));
    r |= CRect(0, 0, 1, 1);
    EXPECT_TRUE(r == CRect(0, 0, 10, 8));
}

TEST(CRectTest, SubtractOnlyShrinksWhenASideIsFullyCovered)
{
    struct Case {
        CRect a, b;
        BOOL ok;
        CRect expected;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0, 10, 4}, TRUE, {0, 4, 10, 10}},    // top band removed
        {{0, 0, 10, 10}, {-5, 6, 15, 20}, TRUE, {0, 0, 10, 6}},   // bottom band removed
        {{0, 0, 10, 10}, {7, -1, 12, 11}, TRUE, {0, 0, 7, 10}},   // right band removed
        {{0, 0, 10, 10}, {2, 2, 5, 5}, TRUE, {0, 0, 10, 10}},     // hole: unchanged
        {{0, 0, 10, 10}, {-1, -1, 11, 11}, FALSE, {0, 0, 0, 0}},  // covered entirely
        {{0, 0, 10, 10}, {20, 20, 30, 30}, TRUE, {0, 0, 10, 10}}, // no overlap
    };
    for (const auto& c : cases) {
        CRect r;
        EXPECT_EQ(c.ok, r.SubtractRect(&c.a, &c.b));
        EXPECT_TRUE(r == c.expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(CRectTest, AdjustingMembers)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(20, r.Width());
    EXPECT_EQ(40, r.Height());
    EXPECT_TRUE(r.CenterPoint() == CPoint(20, 40));
    EXPECT_TRUE(r.Size() == CSize(20, 40));

    r.InflateRect(1, 2);
    EXPECT_TRUE(r == CRect(9, 18, 31, 62));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(r == CRect(10, 20, 28, 58));
    r.OffsetRect(-10, 5);
    EXPECT_TRUE(r == CRect(0, 25, 18, 63));
    r.MoveToXY(100, 200);
    EXPECT_TRUE(r == CRect(100, 200, 118, 238));

    // TopLeft and BottomRight are views onto the rectangle's own fields.
    r.TopLeft() = CPoint(0, 0);
    r.BottomRight().Offset(2, 2);
    EXPECT_TRUE(r == CRect(0, 0, 120, 240));

    CRect inverted(30, 40, 10, 20);
    EXPECT_TRUE(inverted.IsRectEmpty());
    inverted.NormalizeRect();
    EXPECT_TRUE(inverted == CRect(10, 20, 30, 40));
    EXPECT_FALSE(inverted.IsRectEmpty());
    EXPECT_FALSE(inverted.IsRectNull());
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(CRectTest, PtInRectExcludesRightAndBottomEdges)
{
    const CRect r(0, 0, 10, 5);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(9, 5)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 2)));
}

TEST(CRectTest, PointsSizesAndOperators)
{
    CPoint p(3, 4);
    CSize s(10, 20);
    EXPECT_TRUE(p + s == CPoint(13, 24));
    EXPECT_TRUE(p - CPoint(1, 1) == CSize(2, 3));
    EXPECT_TRUE(-p == CPoint(-3, -4));
    p += CSize(1, 1);
    EXPECT_TRUE(p == CPoint(4, 5));

    // Packed mouse coordinates are signed 16-bit values.
    CPoint packed(MAKELPARAM(static_cast<WORD>(-5), 7));
    EXPECT_EQ(-5, packed.x);
    EXPECT_EQ(7, packed.y);

    CRect r(0, 0, 10, 10);
    EXPECT_TRUE(r + CPoint(5, 5) == CRect(5, 5, 15, 15));
    EXPECT_TRUE(r - CSize(1, 2) == CRect(-1, -2, 9, 8));
    CRect margins(1, 2, 3, 4);
    EXPECT_TRUE(r + static_cast<LPCRECT>(&margins) == CRect(-1, -2, 13, 14));
    EXPECT_TRUE(r - static_cast<LPCRECT>(&margins) == CRect(1, 2, 7, 6));

    // A CRect converts to LPRECT and back without copying.
    LPRECT lp = r;
    lp->right = 50;
    EXPECT_EQ(50, r.Width());
}

TEST(CRectTest, MulDivRoundsHalfAwayFromZero)
{
    CRect r(1, -1, 3, -3);
    EXPECT_TRUE(r.MulDiv(1, 2) == CRect(1, -1, 2, -2));
    EXPECT_TRUE(CRect(10, 20, 30, 40).MulDiv(3, 2) == CRect(15, 30, 45, 60));
}

} // namespace
