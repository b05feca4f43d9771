#include "resources.h"

#include "exceptions.h"

#include <QFileInfo>
#include <QResource>

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

ByteSpan findResource(const std::string& type, const std::string& name)
{
    // Path separators in a name would reach other entries of the store, which a name never means.
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos)
        throw EResNotFound(name);
    const QString path = QString::fromLatin1(":/" + upper(type) + "/" + upper(name));
    QResource resource(path);
    if (!resource.isValid() || !QFileInfo(path).isFile()
        || resource.compressionAlgorithm() != QResource::NoCompression)
        throw EResNotFound(name);
    return {reinterpret_cast<const uint8_t*>(resource.data()), static_cast<size_t>(resource.size())};
}
