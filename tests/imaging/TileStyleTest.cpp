/*
 * Tests the tile style settings: the embedded default INI texts, the integer rules for their
 * values, and how TKzTileMaker picks, reads, writes and resets a style file. Each fixture test
 * gets a fresh temporary folder. What sits in that folder (a game program, or either style file)
 * decides whether the maker works on ConfigVorpane.ini or ConfigTessalin.ini. Reading matches
 * section and key names regardless of case, and keeps the default for any value it cannot parse.
 * Saving puts the current values into the embedded text, so that text's comments and line order
 * always come back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

#include "imaging/TileMaker.h"
#include "imaging/TileStyle.h"

using namespace vorpane::imaging;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file never equals a
// non-empty expected text.
QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper on failure; the calling test goes on,
// with the failure recorded.
void WriteAll(const QString &path, const QByteArray &data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(data);
}

// Only the file's presence matters to detection; its content is arbitrary.
void Touch(const QString &path) { WriteAll(path, "x"); }

// Each test gets its own QTemporaryDir, which is removed with the fixture.
struct StyleFolder : ::testing::Test {
  QTemporaryDir dir;
  QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
  // An editor in a folder where the game program sits, so it edits the game's file.
  TKzTileMaker GameEditor() {
    // The empty program file is enough to make ForVorpane come out true, as the save test asserts.
    Touch(Path("Vorpane"));
    return TKzTileMaker(TTileMakerVariant::Editor, dir.path());
  }
  // With no game program in the folder the editor falls to the sibling file, as
  // EditorWithoutTheGameEditsTheSiblingFile shows.
  TKzTileMaker SiblingEditor() { return TKzTileMaker(TTileMakerVariant::Editor, dir.path()); }
};

}  // namespace

TEST(StyleText, EmbeddedDefaultsAreExact) {
  const auto game = DefaultStyleText(true);
  const auto sibling = DefaultStyleText(false);
  ASSERT_TRUE(game && sibling);
  EXPECT_EQ(game->size(), 622);
  EXPECT_EQ(sibling->size(), 571);
  // Neither text ends in a line break, so the count of CRLF plus one is the count of lines.
  EXPECT_EQ(game->count("\r\n") + 1, 40);
  EXPECT_EQ(sibling->count("\r\n") + 1, 37);
  EXPECT_FALSE(game->endsWith('\n'));
  EXPECT_FALSE(sibling->endsWith('\n'));
  // Every LF belongs to a CRLF pair, so the game text has no bare LF.
  EXPECT_EQ(game->count('\n'), game->count("\r\n"));
  EXPECT_TRUE(game->startsWith("[Skin]\r\n; 0 - disabled\r\n"));
  EXPECT_TRUE(game->endsWith("StartColor=8388608\r\nEndColor=0"));
  EXPECT_TRUE(game->contains("\r\nDropShadowColor=10526880\r\n"));
  EXPECT_FALSE(sibling->contains("DropShadowColor"));
  EXPECT_TRUE(sibling->contains("ValueFontColor=128\r\n\r\n; Tile face gradient\r\nGradientStartHot="));
}

TEST(StyleText, DefaultsMatchTheEmbeddedTexts) {
  QTemporaryDir dir;
  for (const bool forVorpane : {true, false}) {
    const QString path = StyleFilePath(dir.path(), forVorpane);
    ASSERT_TRUE(ExtractDefaultStyle(path, forVorpane));
    TTileStyle read = TTileStyle::EditorDefaults();
    // The sibling text has no DropShadowColor line, so this preset survives the read; it equals
    // the game default, which lets both texts compare against GameDefaults.
    read.DropShadowColor = 10526880;
    ReadStyleFile(path, read);
    TTileStyle expected = TTileStyle::GameDefaults();
    // The sibling text differs from the game defaults in these three values only.
    if (!forVorpane) {
      expected.LetterFontColor = 0;
      expected.ValueFontStyle = 0;
      expected.ValueFontColor = 128;
    }
    EXPECT_EQ(read, expected) << forVorpane;
  }
}

TEST(IniInteger, ValueRules) {
  struct Case {
    const char *text;
    std::optional<std::int32_t> value;
  };
  // Decimal with optional sign and leading space, or hex after 0x, 0X or $. Hex up to 32 bits
  // wraps into the signed range, so 0xFFFFFFFF gives -1. Decimal beyond int32, trailing characters
  // and bare prefixes give nullopt.
  const Case cases[] = {
      {"921813", 921813},       {"0", 0},
      {"-5", -5},               {" 42", 42},
      {"0xFF00", 65280},        {"0XFF00", 65280},
      {"$FF00", 65280},         {"$ff00", 65280},
      {"$80000005", -2147483643}, {"0xFFFFFFFF", -1},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"0x100000000", std::nullopt},
      {"", std::nullopt},       {"red", std::nullopt},
      {"12abc", std::nullopt},  {"0x", std::nullopt},
      {"$", std::nullopt},      {"1.5", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << c.text;
}

// A game started on an empty folder writes its own default text and does not create the sibling
// file.
TEST_F(StyleFolder, FirstStartWritesTheDefaultByteForByte) {
  const TKzTileMaker game(TTileMakerVariant::Game, dir.path());
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), *DefaultStyleText(true));
  EXPECT_EQ(game.Style, TTileStyle::GameDefaults());
  EXPECT_FALSE(QFileInfo::exists(Path("ConfigTessalin.ini")));
}

TEST_F(StyleFolder, EditorWithoutTheGameEditsTheSiblingFile) {
  TKzTileMaker editor = SiblingEditor();
  EXPECT_FALSE(editor.ForVorpane);
  EXPECT_EQ(ReadAll(Path("ConfigTessalin.ini")), *DefaultStyleText(false));
  EXPECT_FALSE(QFileInfo::exists(Path("ConfigVorpane.ini")));
  EXPECT_EQ(editor.Style.LetterFontColor, 0);
  EXPECT_EQ(editor.Style.GradientStart, 15728639);
  // Switching extracts the game default beside the sibling file and loads its values.
  editor.SetForVorpane(true);
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), *DefaultStyleText(true));
  EXPECT_EQ(editor.Style.LetterFontColor, 921813);
}

TEST(StyleFile, UnwritableFolderKeepsDefaultsAndCreatesNothing) {
  QTemporaryDir dir;
  QString folder = dir.path();
  // Owner may read and enter but not write, so no style file can be created here.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  {
    // Permissions do not stop the super-user; a folder no one may write into does.
    QFile probe(QDir(folder).filePath("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      // /proc refuses new files even for the super-user, so the test still sees a folder it cannot
      // write into.
      folder = QStringLiteral("/proc");
    }
  }
  TKzTileMaker game(TTileMakerVariant::Game, folder);
  EXPECT_EQ(game.Style, TTileStyle::GameDefaults());
  EXPECT_FALSE(QFileInfo::exists(StyleFilePath(folder, true)));
  EXPECT_TRUE(QDir(folder).entryList({"*.ini"}, QDir::Files).isEmpty());
  // Drawing tiles still works on built-in defaults when no file could be written.
  EXPECT_FALSE(game.BoardTiles().isNull());
  // Write permission comes back so QTemporaryDir can remove the folder.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(StyleFolder, ValuesFromAHandEditedFile) {
  // Lower-case [skin] and upper-case [TILES] are still matched. The style value 259 keeps only its
  // low byte: 259 = 256 + 3 gives 3. The 300-character font name is cut to 255.
  WriteAll(Path("ConfigVorpane.ini"),
           "[skin]\r\nenabled=7\r\n[TILES]\r\nGradientStart=0x00FF00\r\nGradientEnd=$FF\r\n"
           "LetterFontStyle=3\r\nBlankFontStyle=16\r\nLetterFontColor=purple\r\n"
           "ValueFontStyle=259\r\nLetterFontName=" +
               QByteArray(300, 'F') + "\r\n[FullScreen]\r\nEndColor=-2147483633\r\n");
  const TKzTileMaker game(TTileMakerVariant::Game, dir.path());
  EXPECT_TRUE(game.Style.SkinEnabled);
  EXPECT_EQ(game.Style.GradientStart, 65280);  // pure green
  EXPECT_EQ(game.Style.GradientEnd, 255);
  EXPECT_EQ(game.Style.LetterFontStyle, 3);
  EXPECT_EQ(game.Style.BlankFontStyle, 16);
  EXPECT_EQ(game.Style.ValueFontStyle, 3);  // one byte
  EXPECT_EQ(game.Style.LetterFontColor, 921813);  // not a number: the default
  EXPECT_EQ(game.Style.LetterFontName, QString(255, 'F'));
  EXPECT_EQ(game.Style.FullScreenEndColor, -2147483633);
  EXPECT_EQ(game.Style.DropShadowColor, 10526880);  // absent: the default
}

TEST_F(StyleFolder, SkinSwitchReadsAnyNonZeroAsOn) {
  for (const auto &[text, on] : std::vector<std::pair<QByteArray, bool>>{
           {"0", false}, {"1", true}, {"-1", true}, {"$10", true}, {"no", true}}) {
    WriteAll(Path("ConfigVorpane.ini"), "[Skin]\r\nEnabled=" + text + "\r\n");
    EXPECT_EQ(TKzTileMaker(TTileMakerVariant::Game, dir.path()).Style.SkinEnabled, on) << text.data();
  }
}

TEST_F(StyleFolder, SaveKeepsCommentsAndOrderAndShowsThePath) {
  TKzTileMaker editor = GameEditor();
  ASSERT_TRUE(editor.ForVorpane);
  QString shown;
  editor.OnInformation = [&](const QString &text) { shown = text; };
  // A successful save reports the native path followed by " - saved" through OnInformation.
  EXPECT_TRUE(editor.SaveStyle());
  EXPECT_EQ(shown, QDir::toNativeSeparators(Path("ConfigVorpane.ini")) + " - saved");
  // Unchanged values leave the default text exactly as it was.
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), *DefaultStyleText(true));

  editor.Style.LetterFontColor = 255;
  editor.Style.LetterFontName = "DejaVu Sans";
  editor.Style.SkinEnabled = false;
  editor.Style.FullScreenEndColor = 65280;
  ASSERT_TRUE(editor.SaveStyle());
  // The expected text is the default text with just the four changed value lines swapped.
  QByteArray expected = *DefaultStyleText(true);
  expected.replace("LetterFontColor=921813", "LetterFontColor=255");
  expected.replace("LetterFontName=Arial", "LetterFontName=DejaVu Sans");
  expected.replace("Enabled=1", "Enabled=0");
  expected.replace("EndColor=0", "EndColor=65280");
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), expected);

  const TTileStyle saved = editor.Style;
  // Wiping the values first proves ReloadStyle takes them from the file, not from memory.
  editor.Style = TTileStyle::EditorDefaults();
  editor.ReloadStyle();
  EXPECT_EQ(editor.Style, saved);
  // A fresh game instance reads the same file and gets the same values.
  EXPECT_EQ(TKzTileMaker(TTileMakerVariant::Game, dir.path()).Style, saved);
}

TEST_F(StyleFolder, SaveDropsHandAddedLines) {
  TKzTileMaker editor = GameEditor();
  QByteArray text = ReadAll(Path("ConfigVorpane.ini"));
  // A hand-added key and comment; the save regenerates from the embedded text, so both disappear.
  WriteAll(Path("ConfigVorpane.ini"), text + "\r\nMyKey=1\r\n; my note");
  editor.ReloadStyle();
  ASSERT_TRUE(editor.SaveStyle());
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), *DefaultStyleText(true));
}

TEST_F(StyleFolder, SiblingSaveNeverWritesDropShadow) {
  TKzTileMaker editor = SiblingEditor();
  ASSERT_FALSE(editor.ForVorpane);
  QByteArray text = ReadAll(Path("ConfigTessalin.ini"));
  text.replace("; Tile face gradient\r\n", "; Tile face gradient\r\nDropShadowColor=255\r\n");
  WriteAll(Path("ConfigTessalin.ini"), text);
  // The hand-added DropShadowColor line is read on reload, but the sibling text has no line for
  // it, so saving leaves it out.
  editor.ReloadStyle();
  EXPECT_EQ(editor.Style.DropShadowColor, 255);
  editor.Style.ValueFontColor = 4242;
  ASSERT_TRUE(editor.SaveStyle());
  const QByteArray saved = ReadAll(Path("ConfigTessalin.ini"));
  EXPECT_FALSE(saved.contains("DropShadowColor"));
  EXPECT_TRUE(saved.contains("\r\nValueFontColor=4242\r\n"));
  // 571 bytes of default text, plus one more digit because 128 became 4242.
  EXPECT_EQ(saved.size(), 572);
}

TEST_F(StyleFolder, ResetRestoresTheEmbeddedText) {
  TKzTileMaker editor = GameEditor();
  editor.Style.GradientEnd = 1;
  ASSERT_TRUE(editor.SaveStyle());
  // Reset rewrites the embedded text and reloads from it, so GradientEnd goes back to its default.
  editor.ResetStyle();
  EXPECT_EQ(ReadAll(Path("ConfigVorpane.ini")), *DefaultStyleText(true));
  EXPECT_EQ(editor.Style.GradientEnd, 11591904);
}

TEST_F(StyleFolder, SaveIntoAnUnwritablePlaceIsReported) {
  // A folder that cannot be created: the path runs through a plain file.
  Touch(Path("blocker"));
  // The style folder lies below a plain file, so it can never be created.
  TKzTileMaker editor(TTileMakerVariant::Editor, Path("blocker"));
  bool told = false;
  editor.OnInformation = [&](const QString &) { told = true; };
  EXPECT_FALSE(editor.SaveStyle());
  // A failed save calls OnInformation at no point; it appends to Warnings.
  EXPECT_FALSE(told);
  ASSERT_EQ(editor.Warnings.size(), 1);
  EXPECT_TRUE(editor.Warnings.back().contains("not saved"));
  EXPECT_FALSE(editor.SaveStyle());
  EXPECT_EQ(editor.Warnings.size(), 2);  // every failed save is told
}

// An installed game's style file is root's: the editor opens the user's own copy when
// there is one, else the shipped file, and saves (or resets) only the user's copy, making
// its folder; the game reads the user's copy first.
TEST_F(StyleFolder, InstalledEditorSavesTheUsersOwnCopy) {
  const QString shipped = Path("share/ConfigVorpane.ini");
  const QString own = Path("home/data/ConfigVorpane.ini");
  QDir().mkpath(Path("share"));
  QByteArray text = *DefaultStyleText(true);
  text.replace("LetterFontColor=921813", "LetterFontColor=255");
  WriteAll(shipped, text);

  // The third argument is the user's own data folder.
  TKzTileMaker editor(TTileMakerVariant::Editor, Path("share"), Path("home/data"));
  ASSERT_TRUE(editor.ForVorpane);  // the game's shared folder holds only the game's style
  // Until a user copy exists, the editor reads the shipped file.
  EXPECT_EQ(editor.StylePath(), shipped);
  EXPECT_EQ(editor.Style.LetterFontColor, 255);
  EXPECT_FALSE(QFileInfo::exists(own));
  editor.Style.LetterFontColor = 0xFF0000;
  ASSERT_TRUE(editor.SaveStyle());
  EXPECT_EQ(ReadAll(shipped), text);
  // After the first save the user's copy is the file in use, and the shipped file stays unchanged.
  EXPECT_EQ(editor.StylePath(), own);

  const TKzTileMaker game(TTileMakerVariant::Game, Path("share"), Path("home/data"));
  EXPECT_EQ(game.Style.LetterFontColor, 0xFF0000);
  TKzTileMaker again(TTileMakerVariant::Editor, Path("share"), Path("home/data"));
  EXPECT_EQ(again.Style.LetterFontColor, 0xFF0000);
  // Reset writes the default into the user's copy only.
  again.ResetStyle();
  EXPECT_EQ(ReadAll(own), *DefaultStyleText(true));
  EXPECT_EQ(ReadAll(shipped), text);

  // Without a user folder (the build folder) the file beside the program is the one.
  TKzTileMaker build(TTileMakerVariant::Editor, Path("share"));
  EXPECT_EQ(build.Style.LetterFontColor, 255);
  build.Style.LetterFontColor = 7;
  ASSERT_TRUE(build.SaveStyle());
  // With no user folder the save goes into the shipped file itself.
  EXPECT_NE(ReadAll(shipped), text);
}

TEST(DetectVorpane, GameProgramsInTheFolder) {
  struct Case {
    std::vector<const char *> files;
    bool forVorpane;
  };
  // A lone Vorpane program (with or without .exe), or a lone ConfigVorpane.ini, picks the game.
  // Any Tessalin program beside it picks the sibling, as does any ConfigTessalin.ini, or an empty
  // folder.
  const Case cases[] = {
      {{}, false},
      {{"Vorpane"}, true},
      {{"Vorpane.exe"}, true},
      {{"Vorpane", "Tessalin"}, false},
      {{"Vorpane.exe", "Tessalin.exe"}, false},
      {{"Tessalin"}, false},
      {{"ConfigVorpane.ini"}, true},
      {{"ConfigVorpane.ini", "ConfigTessalin.ini"}, false},
      {{"ConfigVorpane.ini", "Tessalin"}, false},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    for (const char *f : c.files) Touch(dir.filePath(f));
    const TKzTileMaker editor(TTileMakerVariant::Editor, dir.path());
    // The file count labels which case failed.
    EXPECT_EQ(editor.DetectVorpane(), c.forVorpane) << c.files.size();
    EXPECT_EQ(editor.ForVorpane, c.forVorpane);
  }
}
