#pragma once
// Which serializer JsonMgr uses. Every caller passes Mapper.
enum class JsonType {
    EngineUtility = 0,
    Mapper = 1,
};
