/*
 * Turns an index into the key at that place in the list and has ReaderJson fetch the row; an index
 * out of range gives an empty row without reading the file.
 */
#include "minigames/tdef/data/Info.h"

namespace tdef {

Info Info::create(engine::Value::Array ids, std::string file) {
    Info info;
    info.ids_ = std::move(ids);
    info.file_ = std::move(file);
    return info;
}

Row Info::GetIntInfoVectorByID(int index) const {
    return hasKey(index) ? ReaderJson::LoadJsonIntFromFile(file_, ids_[index].asString()) : Row();
}

Row Info::GetStringInfoVectorByID(int index) const {
    return hasKey(index) ? ReaderJson::LoadJsonStringFromFile(file_, ids_[index].asString()) : Row();
}

}  // namespace tdef
