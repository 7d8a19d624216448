/*
 * Checks the question put before files are deleted, trashed, moved or copied: its wording, whether
 * it is asked, whether it can be switched off and which button Enter presses. Each table row
 * builds a TPerformQuestion from an action and a list of image pointers and compares its answers.
 * The images have made-up paths and given sizes, so no picture files are needed.
 */
#include "ui/main/performquestion.h"

#include "model/dimage.h"
#include "store/settings.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// count images of the given size each, in /pics/.
struct TImages
{
    // owned keeps the images alive, and images lists the same ones as the plain pointers that
    // TPerformQuestion takes. Those stay valid while owned grows, because each image has its own
    // place on the heap.
    TImages(int count, int64_t size)
    {
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<TDImage>(u"/pics/%1.jpg"_s.arg(i), 64, size));
            images.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<TDImage>> owned;
    std::vector<TDImage*> images;
};

class PerformQuestionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The expected texts hold "1,518" and "883.08", so the separators must not depend on the
        // machine. The default locale belongs to the whole process, hence the reset in TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QTemporaryDir config;
};

} // namespace

// The count with the locale's separators, the total size as the status line shows it, and what happens.
TEST_F(PerformQuestionTest, TextsSayHowManyHowLargeAndWhatHappens)
{
    // 1518 x 610000 is 925,980,000 bytes, which divided by 1024 x 1024 gives 883.08 MB. The single
    // file tests the singular wording, and its 2048 bytes make 2.00 kB.
    const TImages many(1518, 610000);
    const TImages one(1, 2048);
    const struct
    {
        TFileAction action;
        // A reference, since TImages holds unique pointers and cannot be copied.
        const TImages& images;
        QString text;
    } cases[] = {
        {TFileAction::Delete, many,
         u"Delete 1,518 files (883.08 MB) for good? They will not go to the trash and cannot be restored."_s},
        {TFileAction::Trash, many, u"Move 1,518 files (883.08 MB) to the trash?"_s},
        {TFileAction::Delete, one,
         u"Delete 1 file (2.00 kB) for good? It will not go to the trash and cannot be restored."_s},
        {TFileAction::Trash, one, u"Move 1 file (2.00 kB) to the trash?"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPerformQuestion(c.action, c.images.images).Text(), c.text);
}

// A deletion for good is asked every time and cannot be switched off; the trash question can; moving and
// copying ask their own questions or none.
TEST_F(PerformQuestionTest, WhoAsksWhoMaySwitchItOffAndWhatEnterDoes)
{
    const TImages some(3, 10);
    TSettings settings;
    const struct
    {
        TFileAction action;
        bool hidden;
        bool asks;
        bool offersSwitch;
        QMessageBox::StandardButton enterPresses;
    } cases[] = {
        {TFileAction::Delete, false, true, false, QMessageBox::No},
        {TFileAction::Delete, true, true, false, QMessageBox::No},
        {TFileAction::Trash, false, true, true, QMessageBox::Yes},
        {TFileAction::Trash, true, false, true, QMessageBox::Yes},
        {TFileAction::Move, false, false, false, QMessageBox::Yes},
        {TFileAction::Copy, false, false, false, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        // The setting silences the trash question only: a deletion for good still asks when it is
        // true, and Enter then answers No.
        settings.HideTrashWarningMsg = c.hidden;
        const TPerformQuestion question(c.action, some.images);
        EXPECT_EQ(question.Asks(settings), c.asks) << int(c.action) << c.hidden;
        EXPECT_EQ(question.OffersHideSwitch(), c.offersSwitch) << int(c.action);
        EXPECT_EQ(question.DefaultButton(), c.enterPresses) << int(c.action);
    }
}
