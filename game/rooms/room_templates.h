#pragma once
// Registers the room scene templates ("Rooms/room{n}", made from the room tables) and the small
// templates the decoration screens clone: the flying brush, the pooled star and the trail star.
void RegisterRoomTemplates();
