#include "framework/core/packs/FilePackSaver.h"

#include "framework/core/files/FileReplacement.h"
#include "framework/core/packs/FilePack.h"
#include "framework/core/packs/FilePackWriter.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {

bool FilePackSaver::save(const std::string& packPath, const std::string& directory) {
    std::vector<std::string> paths;
    return CommonUtils::traverseDir(directory, paths) && save(packPath, paths);
}

bool FilePackSaver::save(const std::string& packPath, const std::vector<std::string>& paths) {
    const FilePackWriter* writer = FilePackWriter::ofVersion(FilePackConfig::_saverVersion);
    if (!writer)
        return false;
    FileReplacement pack(packPath);
    return pack.stream() && writer->write(pack.stream(), paths) && pack.commit();
}

} // namespace qel
