// Decoding an ST-Bridge file and walking its elements once with the XML stream reader.
#include "stb_import/stb_reader.h"

#include "services/cp932.h"
#include "shell/durable_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>

namespace tv::stb_import {

using namespace Qt::StringLiterals;

namespace {

// Offsets beyond this (1 km) are no distance a member end is moved by: exporters write garbage such
// as 1e+021 there.
constexpr double kPlausibleOffset = 1.0e6;

// With a line above zero the message names that line; zero means no line applies, as with a
// refused size, a refused encoding or a file with no element, and gives the shorter form.
QString refusalText(const QString& fileName, qint64 line, const QString& reason) {
    if (line > 0)
        return QStringLiteral("ST-Bridgeファイル「%1」を取り込めません(%2行目)。\n%3")
            .arg(fileName)
            .arg(line)
            .arg(reason);
    return QStringLiteral("ST-Bridgeファイル「%1」を取り込めません。\n%2").arg(fileName, reason);
}

// Refused covers UTF-16 and any declared name that is neither a UTF-8 spelling nor one of the
// Shift_JIS aliases below.
enum class Encoding { Utf8, Cp932, Refused };

// The encoding the XML declaration names; UTF-8 without one, as XML says.
Encoding declaredEncoding(const QByteArray& bytes, QString* name) {
    // A UTF-16 byte-order mark, or a zero byte beside the first '<', is caught from the raw bytes.
    // The declaration search below reads each byte as one Latin-1 character, so it could not find
    // a declaration in 16-bit text.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith(QByteArray("\0<", 2)) || bytes.startsWith(QByteArray("<\0", 2))) {
        *name = QStringLiteral("UTF-16");
        return Encoding::Refused;
    }
    // Only the first 512 bytes are searched, and the pattern is anchored at the start, so a
    // declaration later in the file is not seen.
    const QByteArray head = bytes.left(512);
    static const QRegularExpression declaration(
        QStringLiteral("^(?:\\x{FEFF})?<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match =
        declaration.match(QString::fromLatin1(head.startsWith("\xEF\xBB\xBF") ? head.mid(3) : head));
    // With no declaration, or a declaration without an encoding attribute, the result is UTF-8 and
    // `name` stays empty.
    if (!match.hasMatch())
        return Encoding::Utf8;
    *name = match.captured(1);
    // The match ignores case. "Shift_JIS" lowers to "shift_jis", which is in the list, so the
    // result is Cp932. "EUC-JP" is Refused, and `name` keeps "EUC-JP" for the message.
    const QString key = name->toLower();
    if (key == u"utf-8" || key == u"utf8")
        return Encoding::Utf8;
    static const QStringList sjis{QStringLiteral("shift_jis"),   QStringLiteral("shift-jis"),
                                  QStringLiteral("sjis"),        QStringLiteral("x-sjis"),
                                  QStringLiteral("windows-31j"), QStringLiteral("cp932"),
                                  QStringLiteral("ms_kanji")};
    return sjis.contains(key) ? Encoding::Cp932 : Encoding::Refused;
}

bool decodesAsUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // the conversion happens when the result becomes text
    Q_UNUSED(text);
    return !decoder.hasError();
}

// The line (from 1) of the first line that does not decode: for the message.
qint64 firstBadLine(const QByteArray& bytes, bool cp932) {
    qint64 line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView part(bytes.constData() + start, end - start);
        // The same decoder that rejected the whole file is used, so the reported line is where
        // that decoder fails.
        if (cp932 ? !services::Cp932::decode(part) : !decodesAsUtf8(part))
            return line;
        ++line;
        start = end + 1;
    }
    return 0;
}

// The decoded text, or the reason it cannot be decoded and the line where it fails.
std::optional<QString> decode(const QByteArray& bytes, QString* reason, qint64* line) {
    // The declaration decides first. A refused encoding never reaches a decoder. `*line` is
    // written only on a decode failure, so the caller's initial 0 stands otherwise.
    QString name;
    const Encoding encoding = declaredEncoding(bytes, &name);
    if (encoding == Encoding::Refused) {
        *reason =
            QStringLiteral(
                "文字コード「%1」には対応していません(Shift_JISまたはUTF-8のファイルを指定してください)。")
                .arg(name);
        return std::nullopt;
    }
    if (encoding == Encoding::Cp932) {
        std::optional<QString> text = services::Cp932::decode(bytes);
        if (!text) {
            *reason = QStringLiteral("Shift_JISとして読めない文字があります。");
            *line = firstBadLine(bytes, true);
        }
        return text;
    }
    // The decoder's error flag is what refuses the file. Text with invalid sequences is never
    // returned.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *reason = QStringLiteral("UTF-8として読めない文字があります。");
        *line = firstBadLine(bytes, false);
        return std::nullopt;
    }
    return text;
}

// The pattern accepts "1.4", "2.0" and either with more numeric parts, such as "2.0.1". "2.1",
// "1.40" and an empty version, as from a missing attribute, are refused.
bool knownVersion(const QString& version) {
    static const QRegularExpression known(QStringLiteral("^(1\\.4|2\\.0)(\\.[0-9]+)*$"));
    return known.match(version).hasMatch();
}

// A number attribute of the file: a value that is not a number is a fault, never read as 0.
std::optional<double> number(QStringView text) {
    // Surrounding spaces are trimmed, so " 12.5 " reads as 12.5. Empty text, as from a missing
    // attribute, yields nullopt, and so do infinities and NaN.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Any other element under a member list becomes Other and is still recorded by readMember.
MemberKind memberKind(QStringView element) {
    if (element == u"StbColumn")
        return MemberKind::Column;
    if (element == u"StbPost")
        return MemberKind::Post;
    if (element == u"StbGirder")
        return MemberKind::Girder;
    if (element == u"StbBeam")
        return MemberKind::Beam;
    return MemberKind::Other;
}

// The first of the attributes that is present: 2.x names first, then 1.x.
QString attribute(const QXmlStreamAttributes& a, QLatin1StringView name2, QLatin1StringView name1 = {}) {
    // A 2.x attribute that is present wins even when it is empty. With neither name present the
    // result is an empty string.
    if (a.hasAttribute(name2))
        return a.value(name2).toString();
    return name1.isEmpty() ? QString() : a.value(name1).toString();
}

// One pass over the elements, keeping what the import needs.
class Walker {
public:
    // The walker keeps a reference, so the document must outlive it. m_path is the stack of open
    // element names: start pushes and end pops.
    Walker(StbDocument& doc) : m_doc(doc) {}

    // Empty when the element was taken; otherwise the reason the file is refused.
    QString start(const QXmlStreamReader& xml) {
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        const qint64 line = xml.lineNumber();
        // An empty path means this is the root. It must be ST_BRIDGE with a known version, and a
        // refusal here stops the whole read.
        if (m_path.isEmpty()) {
            if (name != u"ST_BRIDGE")
                return QStringLiteral("ST-Bridgeファイルではありません(最上位の要素が「%1」です)。")
                    .arg(name);
            m_doc.version = a.value("version"_L1).toString();
            if (!knownVersion(m_doc.version))
                return QStringLiteral("ST-Bridgeの版「%1」には対応していません(1.4と2.0.xに対応しています)。")
                    .arg(m_doc.version);
        } else if (name == u"StbNode" && parent() == u"StbNodes") {
            readNode(a, line);
        } else if (name == u"StbStory" && parent() == u"StbStories") {
            StbStory story;
            story.name = a.value("name"_L1).toString();
            const std::optional<double> height = number(a.value("height"_L1));
            // A missing or non-numeric height is kept as 0 with heightValid false. It does not
            // refuse the file.
            story.height = height.value_or(0);
            story.heightValid = height.has_value();
            story.line = line;
            m_doc.stories.append(story);
            // m_inStory stays set until this StbStory closes. The node-list branches write to
            // stories.last(), which is the story just opened.
            m_inStory = true;
        } else if ((name == u"StbNodeIdList" || name == u"StbNodeid_List") && parent() == u"StbStory" &&
                   m_inStory) {
            m_doc.stories.last().hasNodeList = true;
        } else if ((name == u"StbNodeId" || name == u"StbNodeid") && m_inStory &&
                   (parent() == u"StbNodeIdList" || parent() == u"StbNodeid_List")) {
            m_doc.stories.last().nodeIds.append(a.value("id"_L1).toString());
        } else if (m_path.size() >= 2 && m_path[m_path.size() - 2] == u"StbMembers") {
            readMember(name, a, line);
        } else if ((name == u"StbSecColumn_S" || name == u"StbSecBeam_S") && parent() == u"StbSections") {
            StbSection section;
            section.name = a.value("name"_L1).toString();
            section.floor = a.value("floor"_L1).toString();
            section.line = line;
            auto& sections = name == u"StbSecColumn_S" ? m_doc.columnSections : m_doc.beamSections;
            const QString id = a.value("id"_L1).toString();
            // A repeated section id keeps the first section. m_section then stays null for the
            // repeat, so its shape parts below are dropped.
            if (!sections.contains(id))
                m_section = &sections.insert(id, section).value();
        } else if (m_section &&
                   (name.startsWith(u"StbSecSteelColumn") || name.startsWith(u"StbSecSteelBeam")) &&
                   a.hasAttribute("shape"_L1)) {
            // Position "ALL" is stored empty. Other positions, such as CENTER, are kept as
            // written, and beamSpec relies on them.
            QString pos = a.value("pos"_L1).toString();
            if (pos == u"ALL")
                pos.clear();
            if (name.endsWith(u"_Haunch"))
                m_section->haunched = true;
            m_section->parts.append(
                StbSectionPart{pos, a.value("shape"_L1).toString(), a.value("strength_main"_L1).toString()});
        } else if (parent() == u"StbSecSteel") {
            readShape(name, a, line);
        }
        // The name is pushed only when no refusal was returned, and a refusal ends reading anyway.
        m_path.append(name.toString());
        return {};
    }

    // Closing a story or a section clears the state that tied later children to it.
    void end() {
        const QString closed = m_path.takeLast();
        if (closed == u"StbStory")
            m_inStory = false;
        else if (closed == u"StbSecColumn_S" || closed == u"StbSecBeam_S")
            m_section = nullptr;
    }

private:
    QStringView parent() const { return m_path.isEmpty() ? QStringView() : QStringView(m_path.last()); }

    // A node with any missing or non-numeric coordinate is still stored, with valid false and that
    // coordinate as 0.
    void readNode(const QXmlStreamAttributes& a, qint64 line) {
        StbNode node;
        const std::optional<double> x = number(attribute(a, "X"_L1, "x"_L1));
        const std::optional<double> y = number(attribute(a, "Y"_L1, "y"_L1));
        const std::optional<double> z = number(attribute(a, "Z"_L1, "z"_L1));
        node.valid = x && y && z;
        node.x = x.value_or(0);
        node.y = y.value_or(0);
        node.z = z.value_or(0);
        node.line = line;
        m_doc.nodes.insert(a.value("id"_L1).toString(), node);
    }

    void readMember(QStringView name, const QXmlStreamAttributes& a, qint64 line) {
        StbMember m;
        m.kind = memberKind(name);
        m.element = name.toString();
        m.id = a.value("id"_L1).toString();
        m.name = a.value("name"_L1).toString();
        // Columns and posts take their bottom and top nodes as node1 and node2. Girders, beams and
        // other members take their start and end nodes.
        if (m.kind == MemberKind::Column || m.kind == MemberKind::Post) {
            m.node1 = attribute(a, "id_node_bottom"_L1, "idNode_bottom"_L1);
            m.node2 = attribute(a, "id_node_top"_L1, "idNode_top"_L1);
        } else {
            m.node1 = attribute(a, "id_node_start"_L1, "idNode_start"_L1);
            m.node2 = attribute(a, "id_node_end"_L1, "idNode_end"_L1);
        }
        m.section = a.value("id_section"_L1).toString();
        if (m.kind == MemberKind::Girder || m.kind == MemberKind::Beam) {
            const auto length = [&a](QLatin1StringView name) {
                const std::optional<double> value = number(a.value(name));
                // Only values strictly between 0 and kPlausibleOffset are kept. Missing, zero,
                // negative or absurd lengths read as 0.
                return value && *value > 0 && *value < kPlausibleOffset ? *value : 0.0;
            };
            m.jointStart = length("joint_start"_L1);
            m.jointEnd = length("joint_end"_L1);
            m.haunchStart = length("haunch_start"_L1);
            m.haunchEnd = length("haunch_end"_L1);
        }
        m.structure = a.value("kind_structure"_L1).toString();
        // Every attribute whose name starts with "offset" is checked. A non-number, or one whose
        // magnitude passes kPlausibleOffset, is recorded as "name=value" text instead of being
        // read.
        for (const QXmlStreamAttribute& attr : a) {
            if (!attr.name().startsWith(u"offset"))
                continue;
            const std::optional<double> value = number(attr.value());
            if (!value || std::abs(*value) > kPlausibleOffset)
                m.absurdOffsets.append(attr.name().toString() + u'=' + attr.value().toString());
        }
        m.line = line;
        m_doc.members.append(m);
    }

    void readShape(QStringView name, const QXmlStreamAttributes& a, qint64 line) {
        const QString shapeName = a.value("name"_L1).toString();
        // The first shape of a name wins. Later ones are recorded once, with the line of the first
        // repeat.
        if (m_doc.shapes.contains(shapeName)) {
            if (!m_doc.duplicateShapes.contains(shapeName))
                m_doc.duplicateShapes.insert(shapeName, line);
            return;
        }
        StbShape shape;
        shape.element = name.toString();
        shape.type = a.value("type"_L1).toString();
        // All attributes, name and type included, are kept as text. stb_sections parses the
        // dimensions from them.
        for (const QXmlStreamAttribute& attr : a)
            shape.dimensions.insert(attr.name().toString(), attr.value().toString());
        shape.line = line;
        m_doc.shapes.insert(shapeName, shape);
    }

    StbDocument& m_doc;
    QStringList m_path;
    bool m_inStory = false;
    StbSection* m_section = nullptr;
};

} // namespace

StbReadResult readStb(const QByteArray& bytes, const QString& fileName) {
    StbReadResult result;
    QString reason;
    qint64 badLine = 0;
    // Decoding comes before any XML parsing. badLine stays 0 unless a decode fails.
    const std::optional<QString> text = decode(bytes, &reason, &badLine);
    if (!text) {
        result.refusal = refusalText(fileName, badLine, reason);
        return result;
    }
    // Read from decoded text, the reader takes the characters as they are and ignores the declared
    // encoding, which was honoured above.
    QXmlStreamReader xml(*text);
    Walker walker(result.document);
    // sawRoot separates input with no element at all from malformed XML.
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The first DTD or entity-reference token refuses the file.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            // ST-Bridge files have no document type; one could declare entities that expand without bound.
            reason = QStringLiteral("文書型宣言(DOCTYPE)または実体宣言があります。ST-"
                                    "Bridgeファイルには含まれないため、取り込みません。");
        } else if (token == QXmlStreamReader::StartElement) {
            sawRoot = true;
            reason = walker.start(xml);
        } else if (token == QXmlStreamReader::EndElement) {
            walker.end();
        }
        if (!reason.isEmpty()) {
            // The result is reset, so members and nodes already read from earlier elements are
            // dropped with the refusal.
            result = StbReadResult{};
            result.refusal = refusalText(fileName, xml.lineNumber(), reason);
            return result;
        }
    }
    // This runs after the loop and covers both a parse error, such as an unclosed tag, and input
    // with no element. Only a parse error carries a line.
    if (xml.hasError() || !sawRoot) {
        const QString why = sawRoot ? QStringLiteral("XMLとして正しくありません(%1)。").arg(xml.errorString())
                                    : QStringLiteral("XMLファイルではありません。");
        result = StbReadResult{};
        result.refusal = refusalText(fileName, xml.hasError() ? xml.lineNumber() : 0, why);
    }
    return result;
}

StbReadResult readStbFile(const QString& path, qint64 limit) {
    QByteArray bytes;
    // EFBIG means the file is over the limit. Any other nonzero code gets the shell's reason text.
    const int error = shell::readWholeFile(path, &bytes, limit);
    // Messages name only the file, never its full path.
    const QString fileName = QFileInfo(path).fileName();
    if (error == EFBIG) {
        StbReadResult result;
        result.refusal = refusalText(
            fileName, 0, QStringLiteral("ファイルが大きすぎます(上限 %1 MB)。").arg(limit / (1024 * 1024)));
        return result;
    }
    if (error != 0) {
        StbReadResult result;
        result.refusal = refusalText(fileName, 0, shell::readFailureReason(error));
        return result;
    }
    return readStb(bytes, fileName);
}

} // namespace tv::stb_import
