/*
 * Tests TResultsExport, which turns the result rows into CSV. Csv produces the bytes from rows
 * already built and a list of columns, with the group number leading each line whatever columns
 * are passed. Write puts the same bytes into a file, or returns false and fills in an error text.
 */
#include "ui/main/resultsexport.h"

#include "engine/dfinder.h"
#include "findertesting.h"
#include "ui/main/resultrows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ResultsExportTest : public ::testing::Test
{
protected:
    // The similarity passed here is exported as the text of find method 0, so 0 comes out as 100
    // and 0.955 as 95.
    TDImage* Image(const QString& path, int width, float similarity)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 64, 1000, 1));
        TDImage* image = finder.Images.back().get();
        image->Width = width;
        image->Height = 100;
        image->Similarity = similarity;
        return image;
    }

    void Group(std::initializer_list<TDImage*> members) { GroupImages(finder, members); }

    TDFinder finder;
    TResultRows rows;
};

} // namespace

TEST_F(ResultsExportTest, GroupNumberAndVisibleColumnsQuotedWhereNeeded)
{
    Group({Image("/pics/a.jpg", 640, 0), Image("/pics/Copy, \"best\".jpg", 320, 0.955f)});
    Group({Image("/pics/été/line\nbreak.png", 10, 0), Image("/pics/b.png", 10, 0.5f)});
    rows.Build(finder, 0);

    const std::vector<int> columns{TResultRows::colFileName, TResultRows::colFolder, TResultRows::colDimensions,
                                   TResultRows::colSimilarity};
    // A field is quoted when it holds a comma, a quote or a line break, and quotes inside it are
    // doubled. Lines end in CRLF, while the line feed inside a name is kept as it is. The text is
    // UTF-8 without a byte order mark, each é taking the two bytes c3 a9.
    const QByteArray expected = "Group,File name,Folder,Dimensions,Similarity\r\n"
                                "1,a.jpg,/pics/,640x100,100\r\n"
                                "1,\"Copy, \"\"best\"\".jpg\",/pics/,320x100,95\r\n"
                                "2,\"line\nbreak.png\",/pics/\xc3\xa9t\xc3\xa9/,10x100,100\r\n"
                                "2,b.png,/pics/,10x100,50\r\n";
    EXPECT_EQ(TResultsExport::Csv(rows, columns), expected);

    // With every column hidden only the group numbers remain.
    EXPECT_EQ(TResultsExport::Csv(rows, {}), QByteArray("Group\r\n1\r\n1\r\n2\r\n2\r\n"));

    QTemporaryDir folder;
    const QString fileName = folder.filePath("results.csv");
    QString error;
    ASSERT_TRUE(TResultsExport::Write(fileName, rows, columns, error)) << error.toStdString();
    QFile written(fileName);
    // Opened without QIODevice::Text, so that the CRLF line ends are compared unchanged.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
}

TEST_F(ResultsExportTest, AnUnwritablePlaceIsReported)
{
    Group({Image("/pics/a.jpg", 640, 0), Image("/pics/b.jpg", 640, 0)});
    rows.Build(finder, 0);
    QTemporaryDir folder;
    // The subfolder does not exist and Write is not to create it, so the export has to fail and
    // leave no file.
    const QString fileName = folder.filePath("missing/results.csv");
    QString error;
    EXPECT_FALSE(TResultsExport::Write(fileName, rows, {TResultRows::colFileName}, error));
    EXPECT_TRUE(error.startsWith("Cannot export the results to " + fileName + "\r\n")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(fileName));
}
