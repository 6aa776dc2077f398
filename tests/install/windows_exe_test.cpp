// SPDX-License-Identifier: GPL-2.0-or-later
// The resource sections of the Windows executables, read from the files as the system's loader
// finds them: the word list, the pictures and glyphs, the icon group, the manifest for the
// executable's processor and the version resource, all in French (France). The 32-bit build's
// files are read here too, since they cannot run on this machine.
#include "byte_reader.h"
#include "file_bytes.h"
#include "icon_directory.h"
#include "pe_file.h"
#include "res_file.h"
#include "row_name.h"
#include "version_node.h"
#include "windows_exe_rows.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace vorla::testing {
namespace {

namespace fs = std::filesystem;

// Checks the resources inside each Windows executable against the files they were made from and
// against expected values. For each row the fixture parses the executable, or takes it from a
// cache that all cases share, and points exe_ at the result. The content checks fetch a resource
// through Entry, then compare its bytes with a file or hand them to the icon or version parser
// first. The executables are only read, never started.
std::string Resource(const char* file) {
    return ReadFileBytes(fs::path(VORLA_RESOURCES_DIR) / file);
}

class WindowsExe : public ::testing::TestWithParam<WindowsExeRow> {
protected:
    void SetUp() override {
        const fs::path path = GetParam().path;
        // A failed ASSERT in SetUp makes GoogleTest skip the case's body, so the cases can use
        // exe_ without a null check.
        ASSERT_TRUE(fs::exists(path)) << path.string() << " is not built";
        // The first use of a path adds an empty optional. If Parse throws, it stays empty and the
        // next case tries again.
        auto& cached = Cache()[path.string()];
        if (!cached) {
            cached = PeFile::Parse(ReadFileBytes(path));
        }
        // A std::map does not move its elements when others are added, so this pointer stays valid
        // as the cache grows.
        exe_ = &*cached;
    }

    // Throws because the ASSERT macros cannot be used in a function that returns a value;
    // GoogleTest by default reports the exception as a failure of the running case. The reference
    // points into the cached PeFile, which outlives the case.
    const ResEntry& Entry(std::uint16_t type, const ResId& name) const {
        const ResEntry* entry = exe_->resources.Find(ResId::Number(type), name);
        if (entry == nullptr) {
            throw std::runtime_error("no resource of type " + std::to_string(type) + " named " +
                                     name.ToString());
        }
        return *entry;
    }

    // The conversion to std::string matters: comparing the two C strings with == would compare
    // their addresses.
    bool Is64Bit() const { return std::string(GetParam().arch) == "x86_64"; }

    // Every executable is read once for all the cases.
    static std::map<std::string, std::optional<PeFile>>& Cache() {
        // Static, because GoogleTest makes a new fixture object for each case, and a plain member
        // would be lost with it.
        static std::map<std::string, std::optional<PeFile>> cache;
        return cache;
    }

    const PeFile* exe_ = nullptr;
};

TEST_P(WindowsExe, IsForItsProcessorAndHasAResourceSection) {
    EXPECT_EQ(exe_->machine, Is64Bit() ? PeFile::MachineAmd64 : PeFile::MachineI386);
    EXPECT_EQ(exe_->is64Bit, Is64Bit());
    ASSERT_NE(exe_->resourceTableSize, 0u) << "no resource directory";
    bool found = false;
    for (const PeFile::Section& section : exe_->sections) {
        // One section must satisfy both conditions, the name and the start address.
        found = found ||
                (section.name == ".rsrc" && section.virtualAddress == exe_->resourceTableAddress);
    }
    EXPECT_TRUE(found) << "the resource directory is not the start of a .rsrc section";
}

TEST_P(WindowsExe, HoldsTheListedResourcesAllInFrenchFrance) {
    // A multiset also shows a resource that occurs twice, which a set would hide.
    std::multiset<std::string> found;
    for (const ResEntry& entry : exe_->resources.Entries()) {
        EXPECT_EQ(entry.language, FrenchFrance)
            << "type " << entry.type.ToString() << " name " << entry.name.ToString();
        if (entry.type != ResId::Number(RtIcon)) { // the images are checked through their group
            found.insert(entry.type.ToString() + "/" + entry.name.ToString());
        }
    }
    // Each item is type/name, and quotes mark a string name: 10/"LISTE" is raw data named LISTE,
    // while 24/1 is the manifest numbered 1.
    const std::multiset<std::string> expected = {
        "10/\"LISTE\"",   "10/\"TITRE\"",    "10/\"FOND\"", "2/\"BBOK\"",
        "2/\"BBCANCEL\"", "14/\"MAINICON\"", "24/1",        "16/1",
    };
    EXPECT_EQ(found, expected);
}

TEST_P(WindowsExe, WordListAndPicturesAreTheirFilesByteForByte) {
    const std::string& list = Entry(RtRcData, ResId::Text("LISTE")).data;
    EXPECT_EQ(list.size(), 413481u);
    // EXPECT_TRUE on the comparison keeps a failure from printing both texts, over 400,000 bytes
    // each.
    EXPECT_TRUE(list == Resource("liste.txt")) << "LISTE differs from resources/liste.txt";
    EXPECT_EQ(list.substr(0, 3), "A\r\n");
    // The seven bytes are a line feed, four letters, a carriage return and a line feed; the first
    // one shows that ZOOS is a whole line.
    EXPECT_EQ(list.substr(list.size() - 7), "\nZOOS\r\n");
    EXPECT_TRUE(Entry(RtRcData, ResId::Text("TITRE")).data == Resource("title.jpg"));
    EXPECT_TRUE(Entry(RtRcData, ResId::Text("FOND")).data == Resource("tile.jpg"));
    // A bitmap resource is the .bmp file without its 14-byte file header.
    EXPECT_TRUE(Entry(RtBitmap, ResId::Text("BBOK")).data == Resource("glyph-ok.bmp").substr(14));
    EXPECT_TRUE(Entry(RtBitmap, ResId::Text("BBCANCEL")).data ==
                Resource("glyph-cancel.bmp").substr(14));
}

TEST_P(WindowsExe, IconGroupHoldsTheImagesOfVorlaIco) {
    const IconDirectory group =
        IconDirectory::ParseGroup(Entry(RtGroupIcon, ResId::Text("MAINICON")).data);
    const IconDirectory file = IconDirectory::ParseIcoFile(Resource("vorla.ico"));
    // The images are paired by position, so the case must stop here if the counts differ, before
    // file.images[i] can go out of range.
    ASSERT_EQ(group.images.size(), file.images.size());
    for (std::size_t i = 0; i < group.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        // The group holds only an id, which leads to the RT_ICON resource with the image itself.
        const std::string& image = Entry(RtIcon, ResId::Number(group.images[i].resourceId)).data;
        EXPECT_TRUE(image == file.images[i].data);
        EXPECT_EQ(group.images[i].bytes, image.size());
        EXPECT_EQ(group.images[i].width, 32u);
        EXPECT_EQ(group.images[i].bitCount, 4u);
    }
}

TEST_P(WindowsExe, ManifestIsItsBuildsAndNamesItsProcessor) {
    const std::string& manifest = Entry(RtManifest, ResId::Number(1)).data;
    // The expected manifest comes from the row's own build folder, since its text depends on the
    // processor.
    EXPECT_EQ(manifest,
              ReadFileBytes(fs::path(GetParam().build) / "resources/windows/vorla.exe.manifest"));
    // The program's own identity and its one dependency, the common controls 6.
    const std::string arch = Is64Bit() ? "amd64" : "x86";
    std::size_t named = 0, all = 0;
    for (std::size_t at = manifest.find("processorArchitecture="); at != std::string::npos;
         at = manifest.find("processorArchitecture=", at + 1)) {
        ++all;
        // The name with its equals sign is 22 characters and the two quotes make 24, so 29 are
        // compared for amd64 and 27 for x86. Including the closing quote rules out a longer value
        // that merely begins the same way. The bool adds 0 or 1.
        named +=
            manifest.compare(at, 24 + arch.size(), "processorArchitecture=\"" + arch + "\"") == 0;
    }
    EXPECT_EQ(all, 2u);
    EXPECT_EQ(named, 2u) << "processorArchitecture is not \"" << arch << "\" everywhere";
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
}

TEST_P(WindowsExe, VersionResourceGivesTheVersionsAndTheFrenchStrings) {
    const VersionNode root = VersionNode::Parse(Entry(RtVersion, ResId::Number(1)).data);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    const FixedFileInfo fixed = root.Fixed();
    std::array<unsigned, 4> parts{};
    ASSERT_EQ(
        std::sscanf(VORLA_VERSION_DOTS, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]),
        4);
    EXPECT_EQ(fixed.fileVersionMS, parts[0] << 16 | parts[1]);
    EXPECT_EQ(fixed.fileVersionLS, parts[2] << 16 | parts[3]);
    EXPECT_EQ(fixed.productVersionMS, fixed.fileVersionMS);
    EXPECT_EQ(fixed.productVersionLS, fixed.fileVersionLS);
    EXPECT_EQ(fixed.fileFlags, 0u);
    EXPECT_EQ(fixed.fileOS, 0x00000004u) << "VOS__WINDOWS32";
    EXPECT_EQ(fixed.fileType, 0x00000001u) << "VFT_APP";

    const VersionNode* strings = root.Child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    // The key is two hexadecimal numbers, the language 0x040C and the code page 0x04E4, which is
    // 1252. The Translation value below must give the same pair.
    const VersionNode* table = strings->Child("040C04E4");
    ASSERT_NE(table, nullptr);
    // FileVersion follows VORLA_VERSION_DOTS while ProductVersion is a fixed text, so a new
    // version number changes only the first. Comparing whole maps also catches a key that is
    // absent or extra.
    const std::map<std::string, std::string> expected = {
        {"FileVersion", VORLA_VERSION_DOTS},
        {"ProductVersion", "1.0.0.0"},
        {"FileDescription", ""},
        {"InternalName", ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", ""},
        {"ProductName", ""},
        {"Comments", ""},
    };
    std::map<std::string, std::string> found;
    for (const VersionNode& field : table->children) {
        found[field.key] = field.Text();
    }
    EXPECT_EQ(found, expected);

    const VersionNode* variables = root.Child("VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionNode* translation = variables->Child("Translation");
    ASSERT_NE(translation, nullptr);
    ByteReader value(translation->value);
    // Four bytes are exactly one pair of language and code page; a second pair would fail here.
    ASSERT_EQ(value.Remaining(), 4u);
    EXPECT_EQ(value.ReadU16(), FrenchFrance);
    EXPECT_EQ(value.ReadU16(), 1252);
}

// Every case runs once for each row of kWindowsExeRows, so a new row is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(Builds, WindowsExe, ::testing::ValuesIn(kWindowsExeRows), RowName{});

} // namespace
} // namespace vorla::testing
