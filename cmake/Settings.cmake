# The build's defaults of the settings. An environment variable of the same name overrides each
# when the game starts; `morvane --help` says what they mean.
set(MORVANE_ANALYTICS_URL "" CACHE STRING "Analytics endpoint")
set(MORVANE_ANALYTICS_PROPERTY "" CACHE STRING "Analytics property id")
set(MORVANE_ANALYTICS_APP_ID "org.example.morvane" CACHE STRING "Analytics application id")
set(MORVANE_STORE_SECRET "" CACHE STRING "The store's custom secret")
set(MORVANE_STORE_PUBLIC_KEY "" CACHE STRING "The market's public key")
set(MORVANE_MARKET "success" CACHE STRING "How the test market answers")
set(MORVANE_SHARE_PAGE "https://example.org/morvane/share" CACHE STRING "The title's share page")
set(MORVANE_FACEBOOK_PAGE "https://example.org/morvane/like" CACHE STRING "First social page")
set(MORVANE_TWITTER_PAGE "https://example.org/morvane/follow" CACHE STRING "Second social page")

configure_file(cmake/setting_defaults.h.in generated/setting_defaults.h ESCAPE_QUOTES @ONLY)
