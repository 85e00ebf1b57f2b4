/*
 * Keeps one shared table of texts, read when sharedInstance is first called and again after a
 * purge. If the table cannot be read it stays empty, and get answers each key with its fallback.
 */
#include "services/assets/TextFactory.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {
namespace {

std::unique_ptr<TextFactory> instance;

}  // namespace

TextFactory* TextFactory::sharedInstance() {
    if (!instance) {
        instance = std::make_unique<TextFactory>();
        instance->init();
    }
    return instance.get();
}

// Pointers from sharedInstance and references to the table's texts dangle after this.
void TextFactory::purge() {
    instance.reset();
}

const std::string& TextFactory::get(std::string_view key) const {
    // Static because get returns a reference, which must outlive the call.
    static const std::string kUndefined = "Undefined";
    const auto found = texts_.find(key);
    return found == texts_.end() ? kUndefined : found->second;
}

void TextFactory::init() {
    engine::log("[TextFactory] Read file");
    const bool chinese = AssetsHelper::isChinese();
    if (chinese) engine::log("[TextFactory] Language: Chinese");

    if (const auto table =
            engine::readPropertyList(chinese ? "fonts/text_cn.plist" : "fonts/text_en.plist")) {
        for (const auto& [key, text] : table->asMap()) texts_[key] = text.asString();
    }
    engine::log("[TextFactory] %s", get("test").c_str());
}

}  // namespace vortle
