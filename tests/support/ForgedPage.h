#pragma once

#include "devserver/app/DevServer.h"

// A page off the site that writes the site's host into its bridge calls, with a frame that calls the bridge too: the
// server answers it at "forged/index" to any host name, so a test can load it under another one.
inline void scriptForgedPage(DevServer &server) {
    const QByteArray html = "text/html; charset=utf-8";
    server.script(
        QStringLiteral("forged/frame.html"),
        {200,
         "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script src=\"/js/bridge.js\"></script></head>"
         "<body><a id=\"tip\" href=\"javascript:hybrid('tipHotPoint',{tipcnt:'forged'})\">tip</a></body></html>",
         html,
         0,
         {}});
    server.script(
        QStringLiteral("forged/index"),
        {200,
         "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>领取红包</title></head><body>"
         "<div class=\"links\">"
         "<a id=\"buy\" "
         "href=\"hybridInteraction://"
         "127.0.0.1#%7B%22action%22%3A%22buyFundInput%22%2C%22fundCode%22%3A%22960004%22%7D\">领取</a>"
         "<a id=\"result\" href=\"thirdPartCallBack://127.0.0.1#%7B%22state%22%3A%221%22%7D\">支付结果</a>"
         "<a id=\"feed\" href=\"thirdPartCallBack://dyname?feedId=50001&amp;fuserId=30002\">动态</a>"
         "<a id=\"event\" href=\"orvexStatistic://127.0.0.1#%7B%22action%22%3A%22showBuyWhat%22%7D\">统计</a>"
         "<a id=\"login\" href=\"hybridInteraction://127.0.0.1#%7B%22action%22%3A%22goLogin%22%7D\">登录</a>"
         "</div><iframe id=\"frame\" src=\"/forged/frame.html\" style=\"width:0;height:0;border:0\"></iframe>"
         "</body></html>",
         html,
         0,
         {}});
}
