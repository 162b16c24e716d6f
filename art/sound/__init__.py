"""The scores of the tunes and the recipes of the effects."""
