#include "AnchoredWallFixture.h"

using namespace controls;

// A rule writes the boxes whose text it changes and no other: the box typed
// in keeps its caret, and so does a box whose value stayed.
TEST_F(AnchoredWallTest, AnEditWritesOnlyTheBoxesItChanged)
{
    Frm控え矢板& w = Window();
    ASSERT_EQ(w.Cmb控え使用杭->Text(), QStringLiteral("428×407×20×35"));
    TextBox& listedI = w.Txt控えモーメントI[0];
    ASSERT_EQ(listedI.Text(), QStringLiteral("119000"));
    listedI.SetSelStart(3);
    const QString corrodedI = w.Txt控えモーメントI[1].Text();

    TextBox* corrosion = w.Txt控え腐食代;
    FocusInto(corrosion);
    corrosion->SetText(QStringLiteral("1.00"));
    corrosion->SetSelStart(1);
    Type(corrosion, QStringLiteral("5"));
    EXPECT_EQ(corrosion->Text(), QStringLiteral("15.00"));
    EXPECT_EQ(corrosion->SelStart(), 2);
    EXPECT_NE(w.Txt控えモーメントI[1].Text(), corrodedI);
    EXPECT_EQ(listedI.Text(), QStringLiteral("119000"));
    EXPECT_EQ(listedI.SelStart(), 3);

    // The width per pile as typed drives the spacing, the caret where it was.
    TextBox* width = w.Txtタイ材取付一本;
    FocusInto(width);
    width->SetText(QStringLiteral("0.50"));
    width->SetSelStart(2);
    Type(width, QStringLiteral("6"));
    EXPECT_EQ(width->Text(), QStringLiteral("0.650"));
    EXPECT_EQ(width->SelStart(), 3);
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("2.600"));
}
