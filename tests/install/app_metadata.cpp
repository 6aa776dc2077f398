// SPDX-License-Identifier: GPL-2.0-or-later
#include "app_metadata.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <stdexcept>

namespace vorla::testing {

namespace {

// Turns the text of an AppStream metainfo file into an AppMetadata value in one forward pass over
// the XML. Parse counts the nesting depth and keeps two flags, for being inside the developer
// element and inside the first release, which together decide where an element's text belongs.
// Attributes are read while the reader still stands on the start tag, since reading the text moves
// it on. A missing attribute comes back as an empty string.
std::string Attribute(const QXmlStreamReader& xml, const char* qualifiedName) {
    return xml.attributes().value(QLatin1StringView(qualifiedName)).toString().toStdString();
}

} // namespace

AppMetadata AppMetadata::Parse(std::string_view text) {
    AppMetadata metadata;
    QXmlStreamReader xml(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // Only the component's own children count: <id> may also appear deeper, e.g. in <provides>.
    int depth = 0;
    bool inDeveloper = false;
    bool inNewestRelease = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"developer") {
                inDeveloper = false;
            } else if (xml.name() == u"release") {
                inNewestRelease = false;
            }
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        ++depth;
        const QStringView name = xml.name();
        if (name == u"release") {
            // Must be evaluated before the push_back below: the list is empty just for the first
            // release, so the descriptions of later ones are ignored.
            inNewestRelease = metadata.releases.empty();
            metadata.releases.push_back(Attribute(xml, "version"));
        } else if (name == u"description" && inNewestRelease) {
            metadata.newestReleaseDescribed = true;
        } else if (name == u"name" && inDeveloper && Attribute(xml, "xml:lang").empty()) {
            metadata.developerName = xml.readElementText().toStdString();
            // readElementText has consumed the end tag, so the loop will not see it and the depth
            // is taken back here. The summary branch does not read its text and leaves this to the
            // end-element case.
            --depth;
        } else if (name == u"control") {
            metadata.supportedControls.push_back(xml.readElementText().toStdString());
            --depth;
        } else if (name == u"lang") {
            const std::string percentage = Attribute(xml, "percentage");
            metadata.languages[xml.readElementText().toStdString()] = percentage;
            --depth;
        } else if (name == u"binary") {
            metadata.binary = xml.readElementText().toStdString();
            --depth;
        } else if (depth != 2) {
            // The root is at depth 1 and its children at 2. The branches above match at other
            // depths too, as provides/binary is at 3.
            continue;
        } else if (name == u"id") {
            metadata.id = xml.readElementText().toStdString();
            --depth;
        } else if (name == u"launchable" && Attribute(xml, "type") == "desktop-id") {
            metadata.launchable = xml.readElementText().toStdString();
            --depth;
        } else if (name == u"summary") {
            metadata.summaryLanguages.push_back(Attribute(xml, "xml:lang"));
        } else if (name == u"developer") {
            inDeveloper = true;
            metadata.developerId = Attribute(xml, "id");
        } else if (name == u"url" && Attribute(xml, "type") == "homepage") {
            metadata.homepage = xml.readElementText().toStdString();
            --depth;
        } else if (name == u"project_license") {
            metadata.projectLicense = xml.readElementText().toStdString();
            --depth;
        }
    }
    // atEnd also turns true on a parse error, so the loop may have stopped early with metadata
    // half filled.
    if (xml.hasError()) {
        throw std::runtime_error(
            "metainfo is not well-formed XML: " + xml.errorString().toStdString() + " at line " +
            std::to_string(xml.lineNumber()));
    }
    return metadata;
}

} // namespace vorla::testing
