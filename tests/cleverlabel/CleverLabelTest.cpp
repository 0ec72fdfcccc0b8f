#include "screen/cleverlabel/UntCleverLabel.h"

#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 60;

// A form holding one label of the exercise screen's kind, in a font big enough that bold and
// normal widths differ clearly.
class CleverLabelTest : public ::testing::Test {
protected:
    CleverLabelTest()
        : m_scope(headless)
    {
        form.setBounds(0, 0, kWidth + 40, kHeight + 40);
        form.setColor(RGB(10, 120, 200));
        label = new TCleverLabel(&form);
        label->setParent(&form);
        label->setBounds(20, 20, kWidth, kHeight);
        label->font().setName("Arial");
        label->font().setHeight(-28);
    }

    int normalWidth(const std::string& text) { return widthIn(false, text); }
    int boldWidth(const std::string& text) { return widthIn(true, text); }
    int widthIn(bool bold, const std::string& text)
    {
        TCanvas measure;
        measure.font() = label->font();
        measure.font().setBold(bold);
        return measure.textWidth(text);
    }

    HeadlessBackend headless;
    TForm form { nullptr };
    TCleverLabel* label = nullptr;

private:
    BackendScope m_scope;
};

TEST_F(CleverLabelTest, ConstructedAsACentredFixedSizeLabel)
{
    EXPECT_EQ(label->color(), RGB(254, 253, 241));
    EXPECT_EQ(label->alignment(), TAlignment::taCenter);
    EXPECT_EQ(label->layout(), TTextLayout::tlCenter);
    EXPECT_FALSE(label->autoSize());
    EXPECT_TRUE(label->maskedText().empty());
    EXPECT_TRUE(label->fullText().empty());
    EXPECT_EQ(label->linkedControl(), nullptr);
}

struct HighlightCase {
    const char* caption;
    int first;
    int count;
    const char* full;
    const char* masked;
    const char* prefix; // normal text before the bold run
    const char* bold;
};

class HighlightWordsTest : public CleverLabelTest, public ::testing::WithParamInterface<HighlightCase> { };

// The bold run sits between the normal parts of the masked text, the whole line centred.
TEST_P(HighlightWordsTest, DrawsTheRunBoldInsideTheCentredLine)
{
    const HighlightCase& c = GetParam();
    label->setCaption(c.caption);
    label->HighlightWords(c.first, c.count);
    EXPECT_EQ(label->caption(), c.full);
    EXPECT_EQ(label->fullText(), c.full);
    EXPECT_EQ(label->maskedText(), c.masked);
    EXPECT_TRUE(label->transparent());

    Renderer::render(form);
    std::string plain = c.masked;
    plain.erase(plain.find("..."), 3);
    int start = (kWidth - (normalWidth(plain) + boldWidth(c.bold))) / 2;
    EXPECT_EQ(label->boldLeft(), start + normalWidth(c.prefix));
    EXPECT_EQ(label->boldRight() - label->boldLeft(), boldWidth(c.bold));
    EXPECT_NE(boldWidth(c.bold), normalWidth(c.bold));
}

INSTANTIATE_TEST_SUITE_P(Runs, HighlightWordsTest,
    ::testing::Values(HighlightCase { "kot pije mleko", 1, 1, "kot pije mleko", "kot ... mleko", "kot ", "pije" },
        HighlightCase { "  kot pije  ", 3, 1, "kot pije", "kot ...", "kot ", "pije" },
        HighlightCase { "kot pije mleko", 1, 5, "kot pije mleko", "kot ...", "kot ", "pije mleko" },
        // The first occurrence of the run is inside an earlier word: the bold part comes from there.
        HighlightCase { "xab ab", 1, 1, "xab ab", "x... ab", "x", "xab" },
        // The caption begins with the run: the character after it goes bold too when not a blank.
        HighlightCase { "ab cd", 0, 1, "ab cd", "... cd", "", "ab" },
        HighlightCase { "abc ab", 1, 1, "abc ab", "...c ab", "", "abc" },
        HighlightCase { "\xbf"
                        "aba pi\xb3"
                        "a",
            0, 2,
            "\xbf"
            "aba pi\xb3"
            "a",
            "...", "",
            "\xbf"
            "aba pi\xb3"
            "a" }));

// Without a run (count 0, or a label never given one) the label paints exactly as a plain
// transparent label does: no fill, no bold.
TEST_F(CleverLabelTest, WithoutARunPaintsLikeAPlainLabel)
{
    TForm plainForm(nullptr);
    plainForm.setBounds(0, 0, kWidth + 40, kHeight + 40);
    plainForm.setColor(form.color());
    TLabel plainLabel(&plainForm);
    plainLabel.setParent(&plainForm);
    plainLabel.setAutoSize(false);
    plainLabel.setBounds(20, 20, kWidth, kHeight);
    plainLabel.setAlignment(TAlignment::taCenter);
    plainLabel.setLayout(TTextLayout::tlCenter);
    plainLabel.setFont(label->font());
    plainLabel.setColor(label->color());
    plainLabel.setCaption("kot pije mleko");

    label->setCaption("kot pije mleko");
    EXPECT_EQ(Renderer::render(form).colorAt(25, 25), RGB(254, 253, 241));
    plainLabel.setTransparent(false);
    PixelBuffer opaque = Renderer::render(plainForm);
    PixelBuffer never = Renderer::render(form);

    label->HighlightWords(1, 0);
    EXPECT_EQ(label->maskedText(), "kot pije mleko");
    plainLabel.setTransparent(true);
    PixelBuffer plain = Renderer::render(plainForm);
    PixelBuffer none = Renderer::render(form);
    EXPECT_EQ(none.colorAt(25, 25), form.color());
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            ASSERT_EQ(never.pixel(x, y), opaque.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(none.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
}

TEST_F(CleverLabelTest, HighlightFillsInsideATwoPixelMargin)
{
    label->setCaption("kot pije mleko");
    label->HighlightWords(1, 1);
    PixelBuffer frame = Renderer::render(form);
    EXPECT_EQ(frame.colorAt(20, 20), form.color());
    EXPECT_EQ(frame.colorAt(21, 40), form.color());
    EXPECT_EQ(frame.colorAt(22, 22), label->color());
    EXPECT_EQ(frame.colorAt(20 + kWidth - 3, 20 + kHeight - 3), label->color());
    EXPECT_EQ(frame.colorAt(20 + kWidth - 2, 20 + kHeight - 2), form.color());
}

TEST_F(CleverLabelTest, StoredTextsAndALinkedControl)
{
    label->SetMaskedText("kot ... mleko");
    label->SetFullText("kot pije mleko");
    label->ShowStoredText(1);
    EXPECT_EQ(label->caption(), "kot ... mleko");
    label->ShowStoredText(2);
    EXPECT_EQ(label->caption(), "kot pije mleko");
    label->ShowStoredText(3);
    EXPECT_EQ(label->caption(), "kot pije mleko");

    // The masked text shown as it is paints plainly.
    label->ShowStoredText(1);
    Renderer::render(form);
    EXPECT_EQ(label->boldRight(), 0);

    // A linked control's caption fills every "..." and is the run drawn bold.
    auto other = std::make_unique<TLabel>(nullptr);
    other->setCaption("pi\xb3");
    label->LinkControl(other.get());
    EXPECT_EQ(label->caption(), "kot pi\xb3 mleko");
    Renderer::render(form);
    EXPECT_EQ(label->boldRight() - label->boldLeft(), boldWidth("pi\xb3"));

    other.reset();
    EXPECT_EQ(label->linkedControl(), nullptr);
    label->setCaption("inny tekst");
    Renderer::render(form);
    EXPECT_EQ(label->caption(), "inny tekst");
}

} // namespace
