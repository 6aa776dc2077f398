// SPDX-License-Identifier: GPL-2.0-or-later
#include "app_metadata.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <stdexcept>

namespace vorla::testing {

namespace {

std::string Attribute(const QXmlStreamReader& xml, const char* qualifiedName) {
    return xml.attributes().value(QLatin1StringView(qualifiedName)).toString().toStdString();
}

} // namespace

AppMetadata AppMetadata::Parse(std::string_view text) {
    AppMetadata metadata;
    QXmlStreamReader xml(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // Only the component's own children count: <id> may also appear deeper, e.g. in <provides>.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        ++depth;
        const QStringView name = xml.name();
        if (name == u"release") {
            metadata.releases.push_back(Attribute(xml, "version"));
        } else if (name == u"binary") {
            metadata.binary = xml.readElementText().toStdString();
            --depth;
        } else if (depth != 2) {
            continue;
        } else if (name == u"id") {
            metadata.id = xml.readElementText().toStdString();
            --depth;
        } else if (name == u"launchable" && Attribute(xml, "type") == "desktop-id") {
            metadata.launchable = xml.readElementText().toStdString();
            --depth;
        } else if (name == u"summary") {
            metadata.summaryLanguages.push_back(Attribute(xml, "xml:lang"));
        } else if (name == u"project_license") {
            metadata.projectLicense = xml.readElementText().toStdString();
            --depth;
        }
    }
    if (xml.hasError()) {
        throw std::runtime_error(
            "metainfo is not well-formed XML: " + xml.errorString().toStdString() + " at line " +
            std::to_string(xml.lineNumber()));
    }
    return metadata;
}

} // namespace vorla::testing
