// SPDX-License-Identifier: GPL-2.0-or-later
// Compiles the resource script that the build writes from resources/windows/vorla.rc.in with the
// MinGW resource compiler and reads back what a Windows build of the program carries: the icon
// group, the manifest, the version information, the word list, the pictures and the button
// glyphs, all in French (France).
#include "byte_reader.h"
#include "icon_directory.h"
#include "res_file.h"
#include "row_name.h"
#include "shell_command.h"
#include "version_node.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace vorla::testing {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

namespace fs = std::filesystem;

// Builds the resources once per test suite and judges them from the parsed result. Suite setup
// runs windres, reads the .res file into a shared ResFile and, when a step fails, keeps the reason
// as text instead. The per-test setup turns that text into a failure, so test bodies can look
// entries up without checking first. The tests then compare entries with the source files byte by
// byte, or parse the icon group, manifest and version block further and compare their fields with
// fixed values.
constexpr const char* Windres = "i686-w64-mingw32-windres";

// The members are static because GoogleTest makes a new fixture object for each test, while one
// compilation has to serve the whole suite.
class WindowsResources : public ::testing::Test {
protected:
    // GoogleTest calls this once per suite, and WindowsVersionString inherits it. A process that
    // runs both suites therefore comes through here twice with the same static members, which is
    // why they are reset first.
    static void SetUpTestSuite() {
        failure_.clear();
        resources_.reset();
        if (std::string missing = MissingTool(Windres, "binutils-mingw-w64-i686");
            !missing.empty()) {
            // A missing tool is recorded, not skipped: SetUp later fails the tests with this
            // message, which is built from the tool's name and the package that provides it.
            failure_ = missing;
            return;
        }
        // One folder per process: CTest runs every case in its own, possibly side by side.
        scratch_ = fs::path(VORLA_INSTALL_SCRATCH_DIR) / ("windows-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier process may have this name.
        // Removing it keeps an old vorla.res from being read as the new one; remove_all accepts a
        // path that does not exist.
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        const fs::path res = scratch_ / "vorla.res";
        // No MinGW compiler is needed: the host's preprocessor serves windres.
        const CommandResult compiled = RunCommand(
            std::string(Windres) + " --preprocessor=" + ShellQuote(VORLA_RC_PREPROCESSOR) +
            " --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED" +
            " -O res -i " + ShellQuote(VORLA_RC_FILE) + " -o " + ShellQuote(res));
        // The compiler's own output goes into the message, since a bare exit code would not say
        // which line of the script was refused.
        if (compiled.exitCode != 0) {
            failure_ = std::string(Windres) + " failed (exit code " +
                       std::to_string(compiled.exitCode) + "):\n" + compiled.output;
            return;
        }
        // An unreadable or malformed .res file throws. Caught here, the reason reaches the tests
        // through failure_ while resources_ stays empty.
        try {
            resources_ = ResFile::Parse(ReadFileBytes(res));
        } catch (const std::exception& error) {
            failure_ = res.string() + ": " + error.what();
        }
    }

    // The path is still empty when setup stopped at the missing tool, before a folder was chosen.
    // The parsed resources live in memory, so nothing needs the folder once setup is done.
    static void TearDownTestSuite() {
        if (!scratch_.empty()) {
            fs::remove_all(scratch_);
        }
    }

    // A fatal failure in SetUp makes GoogleTest leave out the test body. The bodies and helpers
    // rely on this when they dereference resources_ without a check.
    void SetUp() override { ASSERT_TRUE(resources_.has_value()) << failure_; }

    // The resource of a numbered type, by number or by name. The ids are made here, not by the
    // callers: a reference returned next to temporaries passed by reference reads as dangling.
    static const ResEntry& Entry(std::uint16_t type, std::uint16_t number) {
        return Find(ResId::Number(type), ResId::Number(number));
    }
    // Named resources such as MAINICON or LISTE come through this overload, numbered ones such as
    // the manifest 1 through the one above.
    static const ResEntry& Entry(std::uint16_t type, std::string_view name) {
        return Find(ResId::Number(type), ResId::Text(name));
    }

    // Throws because ASSERT macros cannot be used in a function that returns a value. GoogleTest
    // reports the exception as a failure of the running test and goes on with the next one.
    static const ResEntry& Find(const ResId& type, const ResId& name) {
        const ResEntry* entry = resources_->Find(type, name);
        if (entry == nullptr) {
            throw std::runtime_error("no resource of type " + type.ToString() + " named " +
                                     name.ToString());
        }
        return *entry;
    }

    // Parses the block anew for each caller. The tests keep the returned tree in a local variable
    // for as long as they use the pointers that Child gives them.
    static VersionNode Version() { return VersionNode::Parse(Entry(RtVersion, 1).data); }

    // Holds a value only when compiling and parsing both succeeded; otherwise failure_ says why
    // not.
    static inline std::optional<ResFile> resources_;
    static inline std::string failure_;
    static inline fs::path scratch_;
};

TEST_F(WindowsResources, HoldsTheIconTheManifestTheVersionTheWordListAndThePicturesOnly) {
    // A multiset, so that a resource present twice under the same type and name shows up as a
    // difference.
    std::multiset<std::string> found;
    for (const ResEntry& entry : resources_->Entries()) {
        if (entry.type != ResId::Number(RtIcon)) { // the images are checked through their group
            found.insert(entry.type.ToString() + "/" + entry.name.ToString());
        }
    }
    // Each entry is the type number, a slash and the name, with text names in quotes as ToString
    // writes them. Type 14 is an icon group, 24 a manifest, 16 version information, 10 raw data
    // and 2 a bitmap.
    const std::multiset<std::string> expected = {
        "14/\"MAINICON\"", "24/1",        "16/1",       "10/\"LISTE\"",
        "10/\"TITRE\"",    "10/\"FOND\"", "2/\"BBOK\"", "2/\"BBCANCEL\"",
    };
    EXPECT_EQ(found, expected);
}

// Covers the single icon images too, which the test above leaves out.
TEST_F(WindowsResources, EveryResourceIsFrenchFrance) {
    for (const ResEntry& entry : resources_->Entries()) {
        EXPECT_EQ(entry.language, FrenchFrance)
            << "type " << entry.type.ToString() << " name " << entry.name.ToString();
    }
}

// An .ico file and an icon group describe the same images differently: the group refers to
// separate icon resources by id. The two lists are compared index by index, so the order of the
// images counts as well.
TEST_F(WindowsResources, IconGroupListsTheImagesOfVorlaIco) {
    const IconDirectory group = IconDirectory::ParseGroup(Entry(RtGroupIcon, "MAINICON").data);
    const IconDirectory file = IconDirectory::ParseIcoFile(ReadFileBytes(VORLA_ICO_FILE));
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(group.images.size(), file.images.size());
    for (std::size_t i = 0; i < group.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const IconDirectory::Image& listed = group.images[i];
        // An id in the group without a matching icon resource makes Entry throw, which fails the
        // test.
        const ResEntry& image = Entry(RtIcon, listed.resourceId);
        EXPECT_EQ(image.data, file.images[i].data);
        // The size stated in the group's directory must agree with the length of the resource it
        // points to.
        EXPECT_EQ(listed.bytes, image.data.size());
        EXPECT_EQ(listed.width, file.images[i].width);
        EXPECT_EQ(listed.height, file.images[i].height);
    }
}

TEST_F(WindowsResources, IconHasA32By32SixteenColourImage) {
    const IconDirectory group = IconDirectory::ParseGroup(Entry(RtGroupIcon, "MAINICON").data);
    bool found = false;
    for (const IconDirectory::Image& listed : group.images) {
        // The image's own bitmap header: its height counts the colour plane and the mask.
        ByteReader header(Entry(RtIcon, listed.resourceId).data);
        // The fields are read in the order in which they lie in the header, so the reads cannot be
        // rearranged.
        const std::uint32_t headerSize = header.ReadU32();
        const std::uint32_t width = header.ReadU32();
        const std::uint32_t height = header.ReadU32();
        // Steps over the 16-bit plane count that lies between the height and the bits per pixel.
        header.Skip(2);
        const std::uint16_t bitCount = header.ReadU16();
        // 40 is the size of a BITMAPINFOHEADER. A 32 by 32 image states a height of 64, 32 rows of
        // colour and 32 of mask, and 4 bits per pixel give 16 colours. One matching image is
        // enough.
        found = found || (headerSize == 40 && width == 32 && height == 64 && bitCount == 4);
    }
    EXPECT_TRUE(found) << "MAINICON has no 32 x 32 image of 4 bits per pixel";
}

// The byte comparison shows that the manifest was embedded unchanged; the parsing after it checks
// what the manifest says.
TEST_F(WindowsResources, ManifestsOneDependencyOnCommonControls6) {
    const std::string& manifest = Entry(RtManifest, 1).data;
    EXPECT_EQ(manifest, ReadFileBytes(VORLA_MANIFEST_FILE));

    QXmlStreamReader xml(QByteArray::fromStdString(manifest));
    int dependencies = 0;
    std::map<std::string, std::string> identity;
    // Keeps out an assemblyIdentity that stands outside a dependentAssembly, such as one that
    // describes the program itself.
    bool inDependentAssembly = false;
    // atEnd also becomes true at a parse error, so the loop ends on a broken manifest too, and the
    // error has to be asked for afterwards.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"dependency") {
            ++dependencies;
        } else if (xml.isStartElement() && xml.name() == u"dependentAssembly") {
            inDependentAssembly = true;
        } else if (xml.isEndElement() && xml.name() == u"dependentAssembly") {
            inDependentAssembly = false;
        } else if (xml.isStartElement() && xml.name() == u"assemblyIdentity" &&
                   inDependentAssembly) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                identity[attribute.name().toString().toStdString()] =
                    attribute.value().toString().toStdString();
            }
        }
    }
    // Fatal, because after an error the count and the attributes cover only the part read so far.
    ASSERT_FALSE(xml.hasError()) << "the manifest is not well-formed XML: "
                                 << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    EXPECT_EQ(dependencies, 1);
    const std::map<std::string, std::string> expected = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", "x86"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    EXPECT_EQ(identity, expected);
}

// Each version is a pair of 32-bit values holding two 16-bit numbers apiece: 0x00030000 is 3 in
// the high half and 0 in the low half, so 3.0, and a second value of 0 adds .0.0.
TEST_F(WindowsResources, VersionFixedPartIsVersion3ApplicationFor32BitWindows) {
    const VersionNode root = Version();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    const FixedFileInfo fixed = root.Fixed();
    EXPECT_EQ(fixed.structVersion, 0x00010000u);
    EXPECT_EQ(fixed.fileVersionMS, 0x00030000u) << "file version 3.0";
    EXPECT_EQ(fixed.fileVersionLS, 0u) << "file version .0.0";
    EXPECT_EQ(fixed.productVersionMS, 0x00030000u) << "product version 3.0";
    EXPECT_EQ(fixed.productVersionLS, 0u) << "product version .0.0";
    EXPECT_EQ(fixed.fileFlags & fixed.fileFlagsMask, 0u) << "no file flags";
    // Goes further than the masked check: bits that the mask does not declare valid must be clear
    // too.
    EXPECT_EQ(fixed.fileFlags, 0u);
    EXPECT_EQ(fixed.fileOS, 0x00000004u) << "VOS__WINDOWS32";
    EXPECT_EQ(fixed.fileType, 0x00000001u) << "VFT_APP";
    EXPECT_EQ(fixed.fileSubtype, 0u);
}

TEST_F(WindowsResources, VersionHasOneFrenchStringTableWithItsFieldsOnly) {
    const VersionNode root = Version();
    const VersionNode* strings = root.Child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    // The key is two hexadecimal numbers: language 040C, French (France), and code page 04E4,
    // which is 1252.
    EXPECT_EQ(strings->children[0].key, "040C04E4");
    // A set, because the order of the fields in the table does not matter.
    std::set<std::string> keys;
    for (const VersionNode& field : strings->children[0].children) {
        keys.insert(field.key);
    }
    const std::set<std::string> expected = {
        "FileDescription",  "FileVersion", "InternalName",   "LegalTrademarks",
        "OriginalFilename", "ProductName", "ProductVersion", "Comments",
    };
    EXPECT_EQ(keys, expected);
}

// The value is two 16-bit numbers, the language and then the code page. They are the pair that the
// string table's key 040C04E4 spells in hexadecimal.
TEST_F(WindowsResources, VersionTranslationIsFrenchFranceCodePage1252) {
    const VersionNode root = Version();
    const VersionNode* variables = root.Child("VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionNode* translation = variables->Child("Translation");
    ASSERT_NE(translation, nullptr);
    ByteReader value(translation->value);
    // Fatal, so that the two reads below have their four bytes and a second pair does not go
    // unnoticed.
    ASSERT_EQ(value.Remaining(), 4u) << "one language and code page pair";
    EXPECT_EQ(value.ReadU16(), FrenchFrance);
    EXPECT_EQ(value.ReadU16(), 1252);
}

TEST_F(WindowsResources, WordListIsTheListFileByteForByte) {
    const ResEntry& list = Entry(RtRcData, "LISTE");
    EXPECT_EQ(list.data, ReadFileBytes(VORLA_WORD_LIST_FILE));
}

TEST_F(WindowsResources, PicturesAreTheirFilesAndGlyphsTheirBitmapsWithoutFileHeader) {
    // The pictures and glyphs are looked for beside the word list, so these files have to stay in
    // one folder.
    const fs::path dir = fs::path(VORLA_WORD_LIST_FILE).parent_path();
    EXPECT_EQ(Entry(RtRcData, "TITRE").data, ReadFileBytes(dir / "title.jpg"));
    EXPECT_EQ(Entry(RtRcData, "FOND").data, ReadFileBytes(dir / "tile.jpg"));
    // Windows keeps a bitmap resource without the 14-byte header of the .bmp file.
    for (const auto& [name, file] :
         {std::pair{"BBOK", "glyph-ok.bmp"}, std::pair{"BBCANCEL", "glyph-cancel.bmp"}}) {
        // Dropping the first 14 bytes leaves the bitmap header, the palette and the pixels, which
        // is what the resource holds.
        EXPECT_EQ(Entry(RtBitmap, name).data, ReadFileBytes(dir / file).substr(14)) << name;
    }
}

// The name labels the case in GoogleTest's output; the test body uses the key and the value.
struct VersionStringRow {
    const char* name;
    const char* key;
    const char* value;
};

// Inherits the compilation and the lookups, so as a suite of its own it compiles the script again.
class WindowsVersionString : public WindowsResources,
                             public ::testing::WithParamInterface<VersionStringRow> {};

// Walks from the root to the string table and then to the field. Each pointer is checked before
// the next step uses it, so a failure names the level that is absent.
TEST_P(WindowsVersionString, HasItsValue) {
    const VersionNode root = Version();
    const VersionNode* strings = root.Child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    const VersionNode* table = strings->Child("040C04E4");
    ASSERT_NE(table, nullptr);
    const VersionNode* field = table->Child(GetParam().key);
    ASSERT_NE(field, nullptr) << "no field " << GetParam().key;
    EXPECT_EQ(field->type, 1) << "a text value";
    EXPECT_EQ(field->Text(), GetParam().value);
}

// The product version is 1.0.0.0 in the strings although the fixed part says 3.0.0.0.
INSTANTIATE_TEST_SUITE_P(
    Fields, WindowsVersionString,
    ::testing::Values(VersionStringRow{"FileVersion", "FileVersion", "3.0.0.0"},
                      VersionStringRow{"ProductVersion", "ProductVersion", "1.0.0.0"},
                      VersionStringRow{"FileDescription", "FileDescription", ""},
                      VersionStringRow{"InternalName", "InternalName", ""},
                      VersionStringRow{"LegalTrademarks", "LegalTrademarks", ""},
                      VersionStringRow{"OriginalFilename", "OriginalFilename", ""},
                      VersionStringRow{"ProductName", "ProductName", ""},
                      VersionStringRow{"Comments", "Comments", ""}),
    RowName{});

} // namespace
} // namespace vorla::testing
