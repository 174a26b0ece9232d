#pragma once

// The user page's segments, in the order of their titles: "动态", "观点", "问答", "组合".
enum class UserPageSegment { Feeds, Viewpoints, Questions, Portfolio };
