"""The game's vector drawings. A module that has a `pictures()` function is exported."""
