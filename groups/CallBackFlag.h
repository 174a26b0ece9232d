#pragma once

// How the add-fund screen tells its opener that it closed.
enum class CallBackFlag { success, fail, cancel };
